/*
 * Checks the JSON store through its static calls, against documents written to a temporary folder.
 * The fixture sets up the folder, the working directory and the single store before each test,
 * then clears the global asset paths; its destructor puts them back. Lookups that fail are
 * expected to assert and to report on stderr, while documents that cannot be loaded raise a
 * DocumentError whose text is compared. Several tests rewrite a file after it was loaded to tell a
 * cached answer from a fresh read.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/JsonParser.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <functional>
#include <string>

// A store of its own over a temporary folder as working directory, with no asset folders set.
class JsonParserTest : public testing::Test
{
protected:
	// The member initializer copies the global paths before the body clears them; the destructor
	// relies on that copy to leave later tests unaffected.
	JsonParserTest() : mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		Vesk::ourAssetPaths = Vesk::AssetPaths();
	}

	~JsonParserTest() override
	{
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	void WriteGame(const std::string& aDocument)
	{
		myFolder.Write("Json/Data/Game.json", aDocument);
	}

	// The message of the error that loading the document raises.
	static std::string LoadError(const std::string& aDocumentName)
	{
		try
		{
			JsonParser::GetDocument(aDocumentName);
		}
		catch (const JsonParser::DocumentError& anError)
		{
			return anError.what();
		}
		// Reached when loading succeeded. The failure is recorded without ending the test, so the
		// caller's comparison still runs on the returned text.
		ADD_FAILURE() << "no error for " << aDocumentName;
		return "";
	}

	// Builds arrays inside one another: a depth of 2 gives "[[]]".
	static std::string Nested(const int aDepth)
	{
		return std::string(aDepth, '[') + std::string(aDepth, ']');
	}

	// The order of these members matters: the folder must exist before its path becomes the
	// working directory, and destruction runs the other way, so the folder goes last.
	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };
	JsonParser myParser;

private:
	Vesk::AssetPaths mySavedAssetPaths;
};

TEST_F(JsonParserTest, DocumentIsReadOnceAndServedFromMemory)
{
	WriteGame(R"({"MinimumFrameRate": 30})");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "MinimumFrameRate"), 30.0f);
	// The file now says 60, but the answer stays 30 because the loaded document is reused. The
	// addresses compared below show that the name with ".json" leads to that same document.
	WriteGame(R"({"MinimumFrameRate": 60})");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "MinimumFrameRate"), 30.0f);
	EXPECT_EQ(&JsonParser::GetDocument("Json/Data/Game.json"), &JsonParser::GetDocument("Json/Data/Game"));
}

TEST_F(JsonParserTest, UnloadTakesTheExactKey)
{
	WriteGame(R"({"MinimumFrameRate": 30})");
	const rapidjson::Document* loaded = &JsonParser::GetDocument("Json/Data/Game");
	// Documents are kept under the name without the extension, so this name matches nothing, and
	// neither does one that was not loaded. The unchanged address shows that the document was not
	// read again.
	JsonParser::Unload("Json/Data/Game.json");
	JsonParser::Unload("Json/Data/Never");
	EXPECT_EQ(&JsonParser::GetDocument("Json/Data/Game"), loaded);

	WriteGame(R"({"MinimumFrameRate": 60})");
	JsonParser::Unload("Json/Data/Game");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "MinimumFrameRate"), 60.0f);
}

TEST_F(JsonParserTest, PathsReachNestedValues)
{
	WriteGame(R"({"Physics": {"Gravity": -2500}, "CameraController": {"Position": [-900, 1270.5, -900, 7]}, "": {"": 4}})");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "Physics/Gravity"), -2500.0f);
	// The array has a fourth element, 7, which the vector leaves out; extra elements are accepted,
	// whereas the two-element "Pair" in a later test asserts.
	const CommonUtilities::Vector3f position = JsonParser::GetVector3("Json/Data/Game", "CameraController/Position");
	EXPECT_EQ(position.x, -900.0f);
	EXPECT_EQ(position.y, 1270.5f);
	EXPECT_EQ(position.z, -900.0f);
	EXPECT_TRUE(JsonParser::Get("Json/Data/Game", "").IsObject());
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "/"), 4.0f);
}

TEST_F(JsonParserTest, DocumentIsFoundUnderDataAndInAnyCase)
{
	// The file lies under an extra "data" folder and differs in case from the requested name,
	// extension included, yet the lookup finds it.
	myFolder.Write("data/json/data/player.JSON", R"({"Speed": 3})");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Player", "Speed"), 3.0f);
}

TEST_F(JsonParserTest, BadLookupsNameTheDocumentAndFailTheirChecks)
{
	WriteGame(R"({"Physics": {"Gravity": -2500}, "Name": "Tarnwick", "Pair": [1, 2], "Size": [1280.5, 720]})");
	struct LookupCase
	{
		std::function<void()> lookup;
		const char* assertion;
		const char* report;
	};
	const LookupCase cases[] = {
		{ [] { JsonParser::Get("Json/Data/Game", "Physics/Drag"); }, "false", "\"Physics/Drag\" in document \"Json/Data/Game\" has no member \"Drag\"" },
		{ [] { JsonParser::Get("Json/Data/Game", "Physics/Gravity/Value"); }, "IsObject()",
			"\"Physics/Gravity/Value\" in document \"Json/Data/Game\" leads through a value that is not an object" },
		{ [] { JsonParser::GetNumber("Json/Data/Game", "Name"); }, "IsNumber()", "\"Name\" in document \"Json/Data/Game\" is not a number" },
		{ [] { JsonParser::GetVector3("Json/Data/Game", "Pair"); }, "index < data_.a.size", "\"Pair\" in document \"Json/Data/Game\" is not an array" },
		{ [] { JsonParser::GetVector3("Json/Data/Game", "Name"); }, "IsArray()", "\"Name\" in document \"Json/Data/Game\" is not an array" },
		{ [] { JsonParser::Get("Json/Data/Game", "Size")[0].GetInt(); }, "data_.f.flags & kIntFlag", "" },
	};
	for (const LookupCase& lookupCase : cases)
	{
		// Capture starts anew for each case, so a report cannot satisfy the check of a later one.
		testing::internal::CaptureStderr();
		EXPECT_ASSERTION(lookupCase.lookup(), lookupCase.assertion);
		const std::string report = testing::internal::GetCapturedStderr();
		EXPECT_NE(report.find(lookupCase.report), std::string::npos) << report;
	}
}

TEST_F(JsonParserTest, BrokenDocumentsRaiseErrorsNamingDocumentFileAndPosition)
{
	struct ErrorCase
	{
		std::string content;
		std::string expected;
	};
	// Offsets count from 0, lines and columns from 1. In the first case the quote of "b" is at
	// offset 11, second on its line after the tab. In the nesting case the object is level 1 and
	// nine characters precede the arrays, so the 64th bracket, at 9 + 63 = 72, opens level 65. In
	// the last case the outer "c" and the one inside "d" are in other objects and do not count; 41
	// is the offset just past the repeated key.
	const ErrorCase cases[] = {
		{ "{\n\t\"a\": 1\n\t\"b\": 2\n}", "is not valid JSON: Missing a comma or '}' after an object member. At offset 11, line 3, column 2." },
		{ "", "is not valid JSON: The document is empty. At offset 0, line 1, column 1." },
		{ "{} {}", "The document root must not be followed by other values. At offset 3" },
		{ R"({"deep": )" + Nested(64) + "}", "is nested more than 64 levels deep, at offset 72, line 1, column 73" },
		{ R"({"c": 0, "b": {"c": 1, "d": {"c": 2}, "c": 3}})", "has the key \"c\" twice in one object, at offset 41, line 1, column 42" },
	};
	for (const ErrorCase& errorCase : cases)
	{
		myFolder.Write("Json/Broken.json", errorCase.content);
		// The second attempt must fail in the same way: a failed load leaves nothing behind that
		// would be served as a document. The cases also share one name, so each new content has to
		// be read afresh.
		for (int attempt = 0; attempt < 2; ++attempt)
		{
			const std::string message = LoadError("Json/Broken");
			// Searching backwards from position 0 can match just at the start, so this checks the
			// prefix.
			EXPECT_EQ(message.rfind("JSON document \"Json/Broken\" (file \"Json/Broken.json\") ", 0), 0u) << message;
			EXPECT_NE(message.find(errorCase.expected), std::string::npos) << message;
		}
	}
}

TEST_F(JsonParserTest, NestingUpToTheBoundIsAccepted)
{
	// The object is one level and the arrays are 63, which makes exactly the 64 allowed.
	WriteGame(R"({"Deep": )" + Nested(63) + R"(, "MinimumFrameRate": 30})");
	EXPECT_EQ(JsonParser::GetNumber("Json/Data/Game", "MinimumFrameRate"), 30.0f);
}

TEST_F(JsonParserTest, MissingAndUnreadableFilesRaiseErrors)
{
	EXPECT_EQ(LoadError("Json/Data/Missing"), "JSON document \"Json/Data/Missing\" (file \"Json/Data/Missing.json\") was not found");
	// A folder with the document's file name gives a read error rather than "was not found".
	myFolder.MakeFolder("Json/Data/Folder.json");
	EXPECT_EQ(LoadError("Json/Data/Folder").rfind("JSON document \"Json/Data/Folder\" (file \"Json/Data/Folder.json\") cannot be read", 0), 0u);
}

TEST_F(JsonParserTest, SecondStoreIsRefused)
{
	// The fixture's myParser is already the registered instance, so constructing another one
	// asserts.
	EXPECT_ASSERTION(JsonParser(), "ourInstance == nullptr");
}
