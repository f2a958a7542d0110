/*
 * Checks that DocumentSchema accepts valid JSON and refuses the rest with a message naming the
 * document, the place of the fault and the rule it broke. Most tests write a small schema into a
 * temporary folder, load it by name and compare the complete message. The particle test instead
 * loads the game's own schema and changes one value at a time in a valid document. Checks report
 * by throwing DocumentError, which Verdict turns into text so that accepted and refused documents
 * fit in one table.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace
{
	// The message the check raises for the text, or "accepted".
	std::string Verdict(const DocumentSchema& aSchema, const std::string& aText)
	{
		try
		{
			// "Some/Document.json" is just the label that opens the messages; the document itself
			// comes from the text. Parsing happens inside the try block too, so a parse error
			// raised as a DocumentError would also come back as the verdict.
			aSchema.Check(*JsonParser::ParseText("the text", aText), "Some/Document.json");
		}
		catch (const JsonParser::DocumentError& anError)
		{
			return anError.what();
		}
		return "accepted";
	}

	struct VerdictCase
	{
		std::string document;
		std::string verdict;
	};

	void ExpectVerdicts(const DocumentSchema& aSchema, const std::vector<VerdictCase>& someCases)
	{
		for (const VerdictCase& verdictCase : someCases)
		{
			EXPECT_EQ(Verdict(aSchema, verdictCase.document), verdictCase.verdict) << verdictCase.document;
		}
	}
}

// Schemas of the test's own in a temporary folder, found as the game finds its own.
class DocumentSchemaTest : public testing::Test
{
protected:
	// The asset paths are global. They are copied before the body resets them, so that schemas are
	// looked up relative to the working directory.
	DocumentSchemaTest() : mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		Vesk::ourAssetPaths = Vesk::AssetPaths();
	}

	~DocumentSchemaTest() override
	{
		// Without this, later tests in the same process would run with the reset paths.
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	void WriteSchema(const std::string& aName, const std::string& aSchema)
	{
		// The name becomes a file under Json/Schemas, and DocumentSchema is given the same name
		// without folder or extension.
		myFolder.Write("Json/Schemas/" + aName + ".json", aSchema);
	}

	// Declared before the working directory, which needs its path. Members are destroyed in
	// reverse order, so the folder outlasts the object that made it current.
	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };

private:
	Vesk::AssetPaths mySavedAssetPaths;
};

// RapidJSON names only the failing keyword: the message adds the missing key, the expected type and
// the bounds or allowed values, at the pointer of the value that failed.
TEST_F(DocumentSchemaTest, MessagesNameFilePointerAndWhatTheSchemaExpects)
{
	// The exclusive bounds are booleans that modify "minimum" and "maximum", so a "ratio" of
	// exactly 1 is refused while a "count" of 8 passes. The "description" of "odd" supplies the
	// wording of its message, since "not" by itself says nothing readable.
	WriteSchema("Sample", R"({
		"type": "object",
		"required": ["count", "inner"],
		"properties": {
			"count": { "type": "integer", "minimum": 1, "maximum": 8 },
			"ratio": { "type": "number", "minimum": 0, "exclusiveMinimum": true, "maximum": 1, "exclusiveMaximum": true },
			"mode": { "enum": ["Fast", "Slow"] },
			"pair": { "type": "array", "minItems": 2, "maxItems": 2, "items": { "type": "number" } },
			"a/b~": { "type": ["string", "null"] },
			"inner": { "type": "object", "required": ["first", "second"], "additionalProperties": false,
				"properties": { "first": {}, "second": {} } },
			"odd": { "description": "an odd number", "type": "integer", "not": { "multipleOf": 2 } }
		}
	})");
	const DocumentSchema schema("Sample");
	// The outer braces are left out so that a case can append further members to these two.
	const std::string valid = R"("count": 8, "inner": {"first": 1, "second": 2})";
	// A document with several faults yields one message: {"count": 2.5} also lacks "inner", yet
	// the verdict is about "/count". Places are JSON pointers, in which "/" is written ~1 and "~"
	// is written ~0, so the key "a/b~" appears as "/a~1b~0". The last case shows the fallback for
	// a rule without a wording of its own: the message quotes the keyword and its place in the
	// schema.
	ExpectVerdicts(schema, {
		{ "{" + valid + R"(, "ratio": 0.5, "mode": "Slow", "pair": [1, 2.5], "a/b~": null, "odd": 3})", "accepted" },
		{ "[]", "Some/Document.json: the document must be an object, but is an array of 0 items" },
		{ R"({"inner": {"first": 1, "second": 2}})", "Some/Document.json: \"/count\" must be present" },
		{ R"({"count": 1, "inner": {"first": 1}})", "Some/Document.json: \"/inner/second\" must be present" },
		{ R"({"count": 0, "inner": {"first": 1, "second": 2}})", "Some/Document.json: \"/count\" must be a whole number from 1 to 8, but is 0" },
		{ R"({"count": 2.5})", "Some/Document.json: \"/count\" must be a whole number from 1 to 8, but is 2.5" },
		{ R"({"count": "2"})", "Some/Document.json: \"/count\" must be a whole number from 1 to 8, but is \"2\"" },
		{ "{" + valid + R"(, "ratio": 1})", "Some/Document.json: \"/ratio\" must be a number greater than 0 and less than 1, but is 1" },
		{ "{" + valid + R"(, "mode": "Medium"})", "Some/Document.json: \"/mode\" must be one of \"Fast\", \"Slow\", but is \"Medium\"" },
		{ "{" + valid + R"(, "pair": [1]})", "Some/Document.json: \"/pair\" must be an array of exactly 2 items, but is an array of 1 items" },
		{ "{" + valid + R"(, "pair": [1, true]})", "Some/Document.json: \"/pair/1\" must be a number, but is true" },
		{ "{" + valid + R"(, "a/b~": 4})", "Some/Document.json: \"/a~1b~0\" must be a string or null, but is 4" },
		{ "{" + valid + R"(, "odd": 4})", "Some/Document.json: \"/odd\" must be an odd number, but is 4" },
		{ R"({"count": 1, "inner": {"first": 1, "second": 2, "third": 3}})",
			"Some/Document.json: \"/inner/third\" breaks the schema's \"additionalProperties\" at \"/properties/inner\"" },
	});
}

TEST_F(DocumentSchemaTest, AMissingOrMalformedSchemaIsAnError)
{
	WriteSchema("Broken", "{ \"type\": ");
	// Loading happens in the constructor, so making the temporary object is enough to raise the
	// error.
	const std::function<void()> loads[] = { [] { DocumentSchema("Missing"); }, [] { DocumentSchema("Broken"); } };
	const char* expected[] = { "\"Json/Schemas/Missing\" (file \"Json/Schemas/Missing.json\") was not found", "is not valid JSON" };
	for (size_t index = 0; index < std::size(loads); ++index)
	{
		try
		{
			loads[index]();
			// This records a failure and goes on, where FAIL would leave the test before the
			// second schema was tried.
			ADD_FAILURE() << expected[index];
		}
		catch (const JsonParser::DocumentError& anError)
		{
			EXPECT_NE(std::string(anError.what()).find(expected[index]), std::string::npos) << anError.what();
		}
	}
}

// Each entry is held to the sub-schema its own key names, whose references still reach the whole
// schema's definitions; the message points into the entry.
TEST_F(DocumentSchemaTest, EntriesAreCheckedAgainstTheSubSchemaTheirKeyChooses)
{
	// The "chosenSchemas" entry says where the array is, which member of an entry holds the name,
	// and where the named sub-schemas are. An entry tagged "Enemy" is therefore held to
	// /definitions/tags/Enemy.
	WriteSchema("Scene", R"({
		"type": "object",
		"required": ["gameObjects"],
		"properties": { "gameObjects": { "type": "array" } },
		"chosenSchemas": [{ "at": "/gameObjects", "eachEntry": true, "key": "tag", "schemas": "/definitions/tags" }],
		"definitions": {
			"vector3": { "type": "array", "minItems": 3, "maxItems": 3, "items": { "type": "number" } },
			"tags": {
				"Player Start": { "required": ["position"], "properties": { "position": { "$ref": "#/definitions/vector3" } } },
				"Enemy": { "required": ["health"], "properties": { "health": { "type": "integer", "minimum": 1 } } }
			}
		}
	})");
	const DocumentSchema schema("Scene");
	// In the second document, entry 1 chooses "Player Start", whose reference to vector3 rejects
	// the string at index 2, hence "/gameObjects/1/position/2". The names under "tags" act as the
	// allowed values, so "Boss" and 7 get a list of them. The tag is required even though no
	// "required" rule in the schema mentions it.
	ExpectVerdicts(schema, {
		{ R"({"gameObjects": [{"tag": "Player Start", "position": [0, 1, 2]}, {"tag": "Enemy", "health": 3}]})", "accepted" },
		{ R"({"gameObjects": [{"tag": "Enemy", "health": 3}, {"tag": "Player Start", "position": [0, 1, "2"]}]})",
			"Some/Document.json: \"/gameObjects/1/position/2\" must be a number, but is \"2\"" },
		{ R"({"gameObjects": [{"tag": "Enemy", "position": [0, 1, 2]}]})", "Some/Document.json: \"/gameObjects/0/health\" must be present" },
		{ R"({"gameObjects": [{"tag": "Enemy", "health": 3}, {"tag": "Boss"}]})",
			"Some/Document.json: \"/gameObjects/1/tag\" must be one of \"Player Start\", \"Enemy\", but is \"Boss\"" },
		{ R"({"gameObjects": [{"tag": 7}]})", "Some/Document.json: \"/gameObjects/0/tag\" must be one of \"Player Start\", \"Enemy\", but is 7" },
		{ R"({"gameObjects": [{"health": 3}]})", "Some/Document.json: \"/gameObjects/0/tag\" must be present" },
		{ R"({"gameObjects": [[]]})", "Some/Document.json: \"/gameObjects/0\" must be an object, but is an array of 0 items" },
		{ R"({"gameObjects": {}})", "Some/Document.json: \"/gameObjects\" must be an array, but is an object" },
	});
}

namespace
{
	std::string ReadText(const std::string& aPath)
	{
		// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
		// string rather than an error.
		std::ifstream file(aPath, std::ios::binary);
		std::ostringstream text;
		text << file.rdbuf();
		return text.str();
	}

	// The valid document with one value replaced (or removed, when the replacement is empty).
	std::string Changed(const std::string& aValid, const char* aPointer, const std::string& aReplacement)
	{
		rapidjson::Document document;
		document.Parse(aValid.c_str());
		// Empty text is not valid JSON, so it is free to mean removal.
		if (aReplacement.empty())
		{
			rapidjson::Pointer(aPointer).Erase(document);
		}
		else
		{
			// The replacement is built with the target document's allocator because Set moves the
			// value across. With an allocator of its own, its arrays and strings would be freed at
			// the end of this block while the document still referred to them.
			rapidjson::Document replacement(&document.GetAllocator());
			replacement.Parse(aReplacement.c_str());
			rapidjson::Pointer(aPointer).Set(document, replacement);
		}
		rapidjson::StringBuffer text;
		rapidjson::Writer<rapidjson::StringBuffer> writer(text);
		document.Accept(writer);
		return text.GetString();
	}
}

TEST(ParticleDocumentSchema, RefusesBadDocumentsNamingTheKeyAndTheRule)
{
	// The schema is found relative to the working directory, so this has to come before the schema
	// is loaded.
	const ScopedWorkingDirectory data(TARNWICK_DATA_DIR);
	const DocumentSchema schema("ParticleSystem");
	const std::string valid = ReadText(TARNWICK_TEST_DATA "/../Fuzz/Seeds/ParticleSystem.json");
	struct Case
	{
		const char* pointer;
		std::string replacement;
		std::string verdict;
	};
	// Verdicts leave out the document's label, which the loop adds for the refused ones. Numbers
	// keep their written kind through the rewriting: 1.0 remains a floating-point value and is
	// refused where a whole number is required.
	const Case cases[] = {
		{ "/step", "2", "accepted" },
		{ "/texture", "", "\"/texture\" must be present" },
		{ "/lifeTime/end", "", "\"/lifeTime/end\" must be present" },
		{ "/oneShot", "1", "\"/oneShot\" must be true or false, but is 1" },
		{ "/rateOverTime", "\"20\"", "\"/rateOverTime\" must be a number, but is \"20\"" },
		{ "/startSize/end", "[60]", "\"/startSize/end\" must be an array of exactly 2 items, but is an array of 1 items" },
		{ "/colorOverLifeTime/end/blendMode", "\"Cubic\"",
			"\"/colorOverLifeTime/end/blendMode\" must be one of \"Step\", \"Linear\", \"Smooth\", but is \"Cubic\"" },
		{ "/startColor/colorNodes", "[]", "\"/startColor/colorNodes\" must be an array of at least 1 items, but is an array of 0 items" },
		{ "/spriteSheetGrid/1", "0", "\"/spriteSheetGrid/1\" must be a whole number of at least 1, but is 0" },
		{ "/spriteSheetGrid/0", "2.5", "\"/spriteSheetGrid/0\" must be a whole number of at least 1, but is 2.5" },
		{ "/source/max/0", "1.0", "\"/source/max/0\" must be a whole number, but is 1.0" },
		{ "/timeScale", "0", "\"/timeScale\" must be a number greater than 0, but is 0" },
		{ "/timeScale", "-1", "\"/timeScale\" must be a number greater than 0, but is -1" },
		{ "/lifeTime/start", "0", "\"/lifeTime/start\" must be a number greater than 0, but is 0" },
		{ "/sphereRadius", "0", "\"/sphereRadius\" must be a number greater than 0, but is 0" },
		{ "/simulationSpace", "\"Screen\"", "\"/simulationSpace\" must be one of \"World\", \"Local\", but is \"Screen\"" },
		{ "/emissionShape", "\"Cone\"", "\"/emissionShape\" must be one of \"Point\", \"Box\", \"Sphere\", but is \"Cone\"" },
	};
	for (const Case& testCase : cases)
	{
		const std::string verdict = Verdict(schema, Changed(valid, testCase.pointer, testCase.replacement));
		EXPECT_EQ(verdict, testCase.verdict == "accepted" ? testCase.verdict : "Some/Document.json: " + testCase.verdict) << testCase.pointer;
	}

	// Only a Sphere needs a radius above 0.
	for (const char* shape : { "\"Point\"", "\"Box\"" })
	{
		// The table refuses the same zero radius in the unchanged document, so it is the changed
		// shape that makes it acceptable here.
		EXPECT_EQ(Verdict(schema, Changed(Changed(valid, "/emissionShape", shape), "/sphereRadius", "0")), "accepted") << shape;
	}
}

// A checker that walks a document itself holds each value to one part of the schema, and the
// message names the value's place as a path into the document. A part named by a number, which
// RapidJSON's references would miss and then accept everything, is refused.
TEST_F(DocumentSchemaTest, PartsAreCheckedAtTheirPlaceInTheDocument)
{
	// "dependencies" makes "texture" required once "mesh" is present, and the message names both.
	// The part called "7" is there for the refusal at the end.
	WriteSchema("Parts", R"({
		"definitions": {
			"box": {
				"required": ["size"],
				"properties": { "size": { "type": "integer" }, "mesh": { "type": "string" }, "a/b": { "type": "boolean" } },
				"dependencies": { "mesh": ["texture"] }
			},
			"7": {}
		}
	})");
	// In this mode a place is written as a path: "/items/4/children/1" becomes
	// "items[4].children[1]", and a key such as "a/b" appears without pointer escapes.
	const DocumentSchema schema("Parts", DocumentSchema::Places::Path);
	const std::string place = "/items/4/children/1";
	const VerdictCase cases[] = {
		{ R"({"size": 1})", "accepted" },
		{ R"({})", "Some/Document.json: \"items[4].children[1].size\" must be present" },
		{ R"({"size": 1.5})", "Some/Document.json: \"items[4].children[1].size\" must be a whole number, but is 1.5" },
		{ R"({"size": 1, "mesh": "m"})", "Some/Document.json: \"items[4].children[1].texture\" must be present with \"mesh\"" },
		{ R"({"size": 1, "a/b": 0})", "Some/Document.json: \"items[4].children[1].a/b\" must be true or false, but is 0" },
	};
	for (const VerdictCase& verdictCase : cases)
	{
		std::string verdict = "accepted";
		try
		{
			// The parsed text is the part's value alone. The place is passed in to build the
			// message, so no surrounding document is needed.
			schema.CheckPart(*JsonParser::ParseText("the text", verdictCase.document), "/definitions/box", place, "Some/Document.json");
		}
		catch (const JsonParser::DocumentError& anError)
		{
			verdict = anError.what();
		}
		EXPECT_EQ(verdict, verdictCase.verdict) << verdictCase.document;
	}
	// HasPart finds the numbered part, although CheckPart refuses to use it, so a true result does
	// not mean that the part can be checked.
	EXPECT_TRUE(schema.HasPart("/definitions/7"));
	EXPECT_FALSE(schema.HasPart("/definitions/sphere"));
	EXPECT_ASSERTION(schema.CheckPart(*JsonParser::ParseText("the text", "{}"), "/definitions/7", place, "Some/Document.json"),
		"a sub-schema's name is a number");
}
