/*
 * Checks JSON documents against a schema file and reports the first violation as a thrown sentence
 * that names the file, the place and the problem. The constructor compiles the whole schema and
 * the candidates listed under "chosenSchemas". Check runs the whole schema first and then the
 * candidate that each choice's key selects, while CheckPart compiles single sub-schemas when they
 * are first asked for. All of them go through CheckAgainst, which words the message by reading the
 * schema source again, so mySource must stay unchanged. Faults in a document throw through Fail;
 * faults in a schema trip CU_ASSERT.
 */
#include "Game/Engine/Other/DocumentSchema.h"

#include "CommonUtilities/Other/NumberRange.h"
#include "Game/Engine/Other/JsonParser.h"

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace
{
	// Returns null for a value that is not an object as well as for a missing key, so callers need
	// no type test of their own. The result points into the given object.
	const rapidjson::Value* FindMember(const rapidjson::Value& anObject, const char* aName)
	{
		if (!anObject.IsObject())
		{
			return nullptr;
		}
		const rapidjson::Value::ConstMemberIterator member = anObject.FindMember(aName);
		return member == anObject.MemberEnd() ? nullptr : &member->value;
	}

	std::string ToString(const rapidjson::Pointer& aPointer)
	{
		rapidjson::StringBuffer text;
		aPointer.Stringify(text);
		return text.GetString();
	}

	// Extends a JSON Pointer by one key. "~" and "/" have meaning in a pointer and are escaped:
	// the key "a/b" under "/x" becomes "/x/a~1b".
	std::string PointerTo(const std::string& aParent, const std::string_view aKey)
	{
		std::string pointer = aParent + "/";
		for (const char character : aKey)
		{
			pointer += character == '~' ? "~0" : character == '/' ? "~1" : std::string(1, character);
		}
		return pointer;
	}

	std::string Describe(const rapidjson::Value& aValue)
	{
		switch (aValue.GetType())
		{
		case rapidjson::kNullType:
			return "null";
		case rapidjson::kFalseType:
			return "false";
		case rapidjson::kTrueType:
			return "true";
		case rapidjson::kObjectType:
			return "an object";
		case rapidjson::kArrayType:
			return "an array of " + std::to_string(aValue.Size()) + " items";
		case rapidjson::kStringType:
			// Built from pointer and length, because a JSON string may contain a null character.
			return "\"" + std::string(aValue.GetString(), aValue.GetStringLength()) + "\"";
		case rapidjson::kNumberType:
			break;
		}
		// A whole number written with a fraction is not an integer to the schema: the message shows why.
		const std::string number = CommonUtilities::FormatNumber(aValue.GetDouble());
		// Text with a point or an exponent already shows that it is not an integer. Only a double
		// that prints as bare digits gets the ending, so 3.0 can be told from 3.
		const bool looksWhole = number.find_first_not_of("-0123456789") == std::string::npos;
		return number + (aValue.IsDouble() && looksWhole ? ".0" : "");
	}

	std::string Join(const std::vector<std::string>& someParts, const std::string& aSeparator)
	{
		std::string text;
		for (const std::string& part : someParts)
		{
			// The separator depends on the text so far, not on the position, so empty parts at the
			// front leave no separator behind.
			text += (text.empty() ? "" : aSeparator) + part;
		}
		return text;
	}

	std::string TypeWords(const rapidjson::Value& aType)
	{
		// A schema may allow several types. Each is worded by a call to this same function, so
		// ["integer", "null"] becomes "a whole number or null".
		if (aType.IsArray())
		{
			std::vector<std::string> words;
			for (const rapidjson::Value& type : aType.GetArray())
			{
				words.push_back(TypeWords(type));
			}
			return Join(words, " or ");
		}
		const std::string type = aType.IsString() ? aType.GetString() : "";
		const std::map<std::string, std::string> words = {
			{ "integer", "a whole number" }, { "number", "a number" }, { "string", "a string" }, { "boolean", "true or false" },
			{ "array", "an array" }, { "object", "an object" }, { "null", "null" },
		};
		const auto found = words.find(type);
		// An unknown or unreadable type still gives words that fit the sentence.
		return found == words.end() ? "a value" : found->second;
	}

	bool IsSet(const rapidjson::Value& aSchema, const char* aFlag)
	{
		const rapidjson::Value* flag = FindMember(aSchema, aFlag);
		// Only a literal true counts. The exclusive flags are booleans that modify "minimum" and
		// "maximum", as in draft 4 of JSON Schema.
		return flag != nullptr && flag->IsTrue();
	}

	// " from 1 to 4", " greater than 0", " of at least 1 and less than 8"; empty when unbounded.
	std::string Bounds(const rapidjson::Value* aMinimum, const bool anExclusiveMinimum, const rapidjson::Value* aMaximum,
		const bool anExclusiveMaximum, const std::string& aUnit)
	{
		// A closed range reads best as one phrase: minItems and maxItems of 3 give " of exactly 3
		// items". A missing or exclusive bound falls through to the separate halves below.
		if (aMinimum != nullptr && aMaximum != nullptr && !anExclusiveMinimum && !anExclusiveMaximum)
		{
			return *aMinimum == *aMaximum ? " of exactly " + Describe(*aMinimum) + aUnit
										  : " from " + Describe(*aMinimum) + " to " + Describe(*aMaximum) + aUnit;
		}
		std::vector<std::string> bounds;
		if (aMinimum != nullptr)
		{
			bounds.push_back((anExclusiveMinimum ? "greater than " : "of at least ") + Describe(*aMinimum) + aUnit);
		}
		if (aMaximum != nullptr)
		{
			bounds.push_back((anExclusiveMaximum ? "less than " : "of at most ") + Describe(*aMaximum) + aUnit);
		}
		return bounds.empty() ? "" : " " + Join(bounds, " and ");
	}

	// What a schema asks for, as a message says it: "a whole number from 1 to 4294967295".
	std::string Expectation(const rapidjson::Value& aSchema)
	{
		// A description replaces all generated wording, so in a schema it has to read well after
		// "must be ".
		if (const rapidjson::Value* description = FindMember(aSchema, "description"); description != nullptr && description->IsString())
		{
			return description->GetString();
		}
		// Tested before the type, since the list of allowed values says more than the type they
		// share.
		if (const rapidjson::Value* allowed = FindMember(aSchema, "enum"); allowed != nullptr && allowed->IsArray())
		{
			std::vector<std::string> values;
			for (const rapidjson::Value& value : allowed->GetArray())
			{
				values.push_back(Describe(value));
			}
			return "one of " + Join(values, ", ");
		}
		const rapidjson::Value* type = FindMember(aSchema, "type");
		// Number bounds and item bounds are both appended, and the pair the schema does not use
		// adds nothing. An array with only minItems 2 reads "an array of at least 2 items".
		return (type != nullptr ? TypeWords(*type) : "a value")
			+ Bounds(FindMember(aSchema, "minimum"), IsSet(aSchema, "exclusiveMinimum"), FindMember(aSchema, "maximum"),
				IsSet(aSchema, "exclusiveMaximum"), "")
			+ Bounds(FindMember(aSchema, "minItems"), false, FindMember(aSchema, "maxItems"), false, " items");
	}

	std::string Unescaped(const std::string& aSegment)
	{
		std::string text;
		for (std::size_t index = 0; index < aSegment.size(); ++index)
		{
			// Both escapes are undone in a single pass. "~01" gives "~" and then a plain "1";
			// replacing one escape after the other could turn it into "/". A "~" at the very end
			// stays as it is.
			const bool escaped = aSegment[index] == '~' && index + 1 < aSegment.size();
			text += escaped ? (aSegment[++index] == '1' ? '/' : '~') : aSegment[index];
		}
		return text;
	}

	// "/gameObjects/4/children/1/tag" as "gameObjects[4].children[1].tag".
	std::string PathOf(const std::string& aPointer)
	{
		std::string path;
		// Starts past the leading slash. An empty pointer skips the loop and gives an empty path,
		// which Fail words as "the document".
		std::size_t start = 1;
		while (start <= aPointer.size())
		{
			// At the last segment find returns npos, which min brings back to the end of the
			// string.
			const std::size_t end = std::min(aPointer.find('/', start), aPointer.size());
			const std::string segment = aPointer.substr(start, end - start);
			// The pointer alone does not tell an array index from a key made of digits, so both
			// are shown in brackets.
			const bool isIndex = !segment.empty() && segment.find_first_not_of("0123456789") == std::string::npos;
			path += isIndex ? "[" + segment + "]" : (path.empty() ? "" : ".") + Unescaped(segment);
			start = end + 1;
		}
		return path;
	}

	// The first key that a dependency asks for and the value lacks, with the key that asks for it.
	std::pair<std::string, std::string> FirstMissingDependency(const rapidjson::Value& anObject, const rapidjson::Value& aSchema)
	{
		const rapidjson::Value* dependencies = FindMember(aSchema, "dependencies");
		CU_ASSERT(dependencies != nullptr && dependencies->IsObject());
		for (const auto& dependency : dependencies->GetObject())
		{
			// A dependency matters only when its own key is present, and only the list form names
			// keys. With "a" asking for "b" and "c", an object holding "a" and "b" gives "c",
			// asked for by "a".
			if (!anObject.HasMember(dependency.name) || !dependency.value.IsArray())
			{
				continue;
			}
			for (const rapidjson::Value& key : dependency.value.GetArray())
			{
				if (!anObject.HasMember(key))
				{
					return { key.GetString(), dependency.name.GetString() };
				}
			}
		}
		// Reached only if the validator and this search disagree about the same object and schema.
		CU_ASSERT(false && "the validator found a dependency missing that is present");
		return {};
	}

	std::string FirstMissingKey(const rapidjson::Value& anObject, const rapidjson::Value& aSchema)
	{
		const rapidjson::Value* required = FindMember(aSchema, "required");
		CU_ASSERT(required != nullptr && required->IsArray());
		// Follows the schema's order, so of several missing keys the one listed first is reported.
		for (const rapidjson::Value& key : required->GetArray())
		{
			if (!anObject.HasMember(key))
			{
				return key.GetString();
			}
		}
		CU_ASSERT(false && "the validator found a required key missing that is present");
		return "";
	}

	// Tells whether Expectation can put the broken rule into words: either the keyword is one it
	// reads, or the schema brings its own description. Any other keyword is reported by name.
	bool IsExplained(const std::string& aKeyword, const rapidjson::Value& aSchema)
	{
		constexpr std::string_view ourExplainedKeywords[] = { "type", "enum", "minimum", "maximum", "minItems", "maxItems" };
		return FindMember(aSchema, "description") != nullptr || std::ranges::find(ourExplainedKeywords, aKeyword) != std::end(ourExplainedKeywords);
	}
}

DocumentSchema::DocumentSchema(const std::string& aName, const Places aPlaces)
	: mySource(JsonParser::ReadFile("Json/Schemas/" + aName))
	, myPlaces(aPlaces)
{
	// Compiled from mySource, which the member initializer has already read.
	myRoot = std::make_unique<rapidjson::SchemaDocument>(*mySource);
	ReadChoices();
}

DocumentSchema::~DocumentSchema() = default;

void DocumentSchema::Check(const rapidjson::Value& aDocument, const std::string& aFile) const
{
	// The whole schema goes first, so a fault in the document's general shape is reported before
	// any choice is looked at.
	CheckAgainst(*myRoot, aDocument, "", aFile);
	for (const Choice& choice : myChoices)
	{
		const rapidjson::Value* value = rapidjson::Pointer(choice.at.c_str()).Get(aDocument);
		// A missing place is no fault here: whether it must exist is for the whole schema to say,
		// and that has already passed.
		if (value == nullptr)
		{
			continue;
		}
		if (!choice.eachEntry)
		{
			CheckChoice(choice, *value, choice.at, aFile);
		}
		else if (value->IsArray())
		{
			for (rapidjson::SizeType index = 0; index < value->Size(); ++index)
			{
				// The index becomes part of the pointer, so a message names the entry: "/shapes/2"
				// for the third one.
				CheckChoice(choice, (*value)[index], choice.at + "/" + std::to_string(index), aFile);
			}
		}
	}
}

// Reads the list under "chosenSchemas", a key of this class's own and not of JSON Schema. An entry
// with "at" "/shapes", "key" "kind" and "schemas" "/definitions/shapes" means that a value there
// whose kind is "circle" must meet "/definitions/shapes/circle". "eachEntry" applies this to every
// item of an array.
void DocumentSchema::ReadChoices()
{
	const rapidjson::Value* choices = FindMember(*mySource, "chosenSchemas");
	if (choices == nullptr)
	{
		return;
	}
	for (const rapidjson::Value& entry : choices->GetArray())
	{
		Choice& choice = myChoices.emplace_back();
		choice.at = entry["at"].GetString();
		choice.eachEntry = IsSet(entry, "eachEntry");
		choice.key = entry["key"].GetString();
		choice.schemasPointer = entry["schemas"].GetString();
		const rapidjson::Pointer schemas(choice.schemasPointer.c_str());
		const rapidjson::Value* candidates = schemas.Get(*mySource);
		CU_ASSERT(candidates != nullptr && candidates->IsObject());
		for (const auto& candidate : candidates->GetObject())
		{
			// Each candidate is compiled now, so a badly named sub-schema is caught on loading and
			// not when a document first picks it.
			choice.schemas.emplace(candidate.name.GetString(), CompileAt(ToString(schemas.Append(candidate.name))));
		}
	}
}

// The whole schema with its root referring to the sub-schema, so that the sub-schema's own
// references still resolve.
std::unique_ptr<rapidjson::SchemaDocument> DocumentSchema::CompileAt(const std::string& aSchemaPointer) const
{
	const rapidjson::Pointer pointer(aSchemaPointer.c_str());
	// A reference reads a name of digits as an array index, misses the sub-schema, and then accepts
	// everything: sub-schemas are named with letters.
	for (std::size_t index = 0; index < pointer.GetTokenCount(); ++index)
	{
		CU_ASSERT(pointer.GetTokens()[index].index == rapidjson::kPointerInvalidIndex && "a sub-schema's name is a number");
	}
	rapidjson::StringBuffer reference;
	// "$ref" holds a URI reference, so the pointer is written as a fragment that begins with "#".
	pointer.StringifyUriFragment(reference);
	rapidjson::Document referring;
	// A deep copy, because the root is about to change and mySource is still needed for messages
	// and for other parts.
	referring.CopyFrom(*mySource, referring.GetAllocator());
	// AddMember does not look for an existing key, so an old "$ref" has to go first or the object
	// would hold two.
	referring.RemoveMember("$ref");
	referring.AddMember("$ref", rapidjson::Value(reference.GetString(), referring.GetAllocator()), referring.GetAllocator());
	return std::make_unique<rapidjson::SchemaDocument>(referring);
}

// Checks a value cut out of a larger document. aPointer tells where the value lies in that
// document and serves only to name the place in messages.
void DocumentSchema::CheckPart(const rapidjson::Value& aValue, const std::string& aSchemaPointer, const std::string& aPointer,
	const std::string& aFile) const
{
	auto compiled = myParts.find(aSchemaPointer);
	if (compiled == myParts.end())
	{
		// Asserted because a reference to a missing sub-schema would accept everything instead of
		// failing.
		CU_ASSERT(HasPart(aSchemaPointer) && "the schema has no such part");
		// Kept for later calls with the same pointer. This changes myParts although the method is
		// const.
		compiled = myParts.emplace(aSchemaPointer, CompileAt(aSchemaPointer)).first;
	}
	CheckAgainst(*compiled->second, aValue, aPointer, aFile);
}

// Lets a caller ask first, since CheckPart asserts that the part exists.
bool DocumentSchema::HasPart(const std::string& aSchemaPointer) const
{
	return rapidjson::Pointer(aSchemaPointer.c_str()).Get(*mySource) != nullptr;
}

void DocumentSchema::Fail(const std::string& aFile, const std::string& aPointer, const std::string& aProblem) const
{
	const std::string place = myPlaces == Places::Path ? PathOf(aPointer) : aPointer;
	// Always throws, and the callers rely on it: code after a Fail may assume that the tested
	// condition holds. A message reads like: level.json: "gameObjects[4].tag" must be present.
	throw JsonParser::DocumentError(aFile + ": " + (place.empty() ? "the document" : "\"" + place + "\"") + " " + aProblem);
}

// RapidJSON names only the failing keyword, the schema that holds it and the failing value: the
// rest is read back from them.
void DocumentSchema::CheckAgainst(const rapidjson::SchemaDocument& aSchema, const rapidjson::Value& aValue, const std::string& aPointer,
	const std::string& aFile) const
{
	rapidjson::SchemaValidator validator(aSchema);
	if (aValue.Accept(validator))
	{
		return;
	}
	const std::string keyword = validator.GetInvalidSchemaKeyword();
	// The validator's pointer starts at aValue, so the value's own place goes in front:
	// "/shapes/2" and "/size" give "/shapes/2/size".
	const std::string pointer = aPointer + ToString(validator.GetInvalidDocumentPointer());
	// A schema made by CompileAt differs from mySource only in the root's "$ref", so a pointer
	// into one of its sub-schemas finds the same rule here.
	const rapidjson::Value* schema = validator.GetInvalidSchemaPointer().Get(*mySource);
	// Looked up with the validator's own pointer and not the extended one, because aValue is the
	// root here.
	const rapidjson::Value* value = validator.GetInvalidDocumentPointer().Get(aValue);
	CU_ASSERT(schema != nullptr && value != nullptr);
	// For a missing key the validator points at the object that lacks it. The key is searched for
	// and added, so that the message names what has to be written.
	if (keyword == "required")
	{
		Fail(aFile, PointerTo(pointer, FirstMissingKey(*value, *schema)), "must be present");
	}
	if (keyword == "dependencies")
	{
		const auto [missing, askedBy] = FirstMissingDependency(*value, *schema);
		Fail(aFile, PointerTo(pointer, missing), "must be present with \"" + askedBy + "\"");
	}
	if (IsExplained(keyword, *schema))
	{
		Fail(aFile, pointer, "must be " + Expectation(*schema) + ", but is " + Describe(*value));
	}
	// The keyword and its place in the schema are all that can be said of a rule without wording
	// of its own.
	Fail(aFile, pointer, "breaks the schema's \"" + keyword + "\" at \"" + ToString(validator.GetInvalidSchemaPointer()) + "\"");
}

void DocumentSchema::CheckChoice(const Choice& aChoice, const rapidjson::Value& aValue, const std::string& aPointer, const std::string& aFile) const
{
	// The whole schema may leave the type open, and the key can only be read from an object.
	if (!aValue.IsObject())
	{
		Fail(aFile, aPointer, "must be an object, but is " + Describe(aValue));
	}
	const std::string keyPointer = PointerTo(aPointer, aChoice.key);
	const rapidjson::Value* key = FindMember(aValue, aChoice.key.c_str());
	if (key == nullptr)
	{
		Fail(aFile, keyPointer, "must be present");
	}
	// A key that is not a string matches no candidate and gets the same message as an unknown
	// name.
	const auto chosen = key->IsString() ? aChoice.schemas.find(std::string(key->GetString(), key->GetStringLength())) : aChoice.schemas.end();
	if (chosen == aChoice.schemas.end())
	{
		// The names come from the source and so keep the schema's order. ReadChoices has already
		// asserted that this pointer leads to an object.
		const rapidjson::Value& candidates = *rapidjson::Pointer(aChoice.schemasPointer.c_str()).Get(std::as_const(*mySource));
		std::vector<std::string> names;
		for (const auto& candidate : candidates.GetObject())
		{
			names.push_back(Describe(candidate.name));
		}
		Fail(aFile, keyPointer, "must be one of " + Join(names, ", ") + ", but is " + Describe(*key));
	}
	// Only the chosen candidate is applied, so its messages speak of the rule that matters and not
	// of every alternative that failed.
	CheckAgainst(*chosen->second, aValue, aPointer, aFile);
}
