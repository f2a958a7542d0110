#include "Game/Engine/Other/DocumentSchema.h"

#include "CommonUtilities/Other/NumberRange.h"
#include "Game/Engine/Other/JsonParser.h"

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace
{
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
			return "\"" + std::string(aValue.GetString(), aValue.GetStringLength()) + "\"";
		case rapidjson::kNumberType:
			break;
		}
		// A whole number written with a fraction is not an integer to the schema: the message shows why.
		const std::string number = CommonUtilities::FormatNumber(aValue.GetDouble());
		const bool looksWhole = number.find_first_not_of("-0123456789") == std::string::npos;
		return number + (aValue.IsDouble() && looksWhole ? ".0" : "");
	}

	std::string Join(const std::vector<std::string>& someParts, const std::string& aSeparator)
	{
		std::string text;
		for (const std::string& part : someParts)
		{
			text += (text.empty() ? "" : aSeparator) + part;
		}
		return text;
	}

	std::string TypeWords(const rapidjson::Value& aType)
	{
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
		return found == words.end() ? "a value" : found->second;
	}

	bool IsSet(const rapidjson::Value& aSchema, const char* aFlag)
	{
		const rapidjson::Value* flag = FindMember(aSchema, aFlag);
		return flag != nullptr && flag->IsTrue();
	}

	// " from 1 to 4", " greater than 0", " of at least 1 and less than 8"; empty when unbounded.
	std::string Bounds(const rapidjson::Value* aMinimum, const bool anExclusiveMinimum, const rapidjson::Value* aMaximum,
		const bool anExclusiveMaximum, const std::string& aUnit)
	{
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
		if (const rapidjson::Value* description = FindMember(aSchema, "description"); description != nullptr && description->IsString())
		{
			return description->GetString();
		}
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
		return (type != nullptr ? TypeWords(*type) : "a value")
			+ Bounds(FindMember(aSchema, "minimum"), IsSet(aSchema, "exclusiveMinimum"), FindMember(aSchema, "maximum"),
				IsSet(aSchema, "exclusiveMaximum"), "")
			+ Bounds(FindMember(aSchema, "minItems"), false, FindMember(aSchema, "maxItems"), false, " items");
	}

	std::string Where(const std::string& aPointer)
	{
		return aPointer.empty() ? "the document" : "\"" + aPointer + "\"";
	}

	[[noreturn]] void Fail(const std::string& aFile, const std::string& aPointer, const std::string& aProblem)
	{
		throw JsonParser::DocumentError(aFile + ": " + Where(aPointer) + " " + aProblem);
	}

	std::string FirstMissingKey(const rapidjson::Value& anObject, const rapidjson::Value& aSchema)
	{
		const rapidjson::Value* required = FindMember(aSchema, "required");
		CU_ASSERT(required != nullptr && required->IsArray());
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

	bool IsExplained(const std::string& aKeyword, const rapidjson::Value& aSchema)
	{
		constexpr std::string_view ourExplainedKeywords[] = { "type", "enum", "minimum", "maximum", "minItems", "maxItems" };
		return FindMember(aSchema, "description") != nullptr || std::ranges::find(ourExplainedKeywords, aKeyword) != std::end(ourExplainedKeywords);
	}

	// RapidJSON names only the failing keyword, the schema that holds it and the failing value: the
	// rest is read back from them.
	void CheckAgainst(const rapidjson::SchemaDocument& aSchema, const rapidjson::Value& aSource, const rapidjson::Value& aValue,
		const std::string& aPointer, const std::string& aFile)
	{
		rapidjson::SchemaValidator validator(aSchema);
		if (aValue.Accept(validator))
		{
			return;
		}
		const std::string keyword = validator.GetInvalidSchemaKeyword();
		const std::string pointer = aPointer + ToString(validator.GetInvalidDocumentPointer());
		const rapidjson::Value* schema = validator.GetInvalidSchemaPointer().Get(aSource);
		const rapidjson::Value* value = validator.GetInvalidDocumentPointer().Get(aValue);
		CU_ASSERT(schema != nullptr && value != nullptr);
		if (keyword == "required")
		{
			Fail(aFile, PointerTo(pointer, FirstMissingKey(*value, *schema)), "must be present");
		}
		if (IsExplained(keyword, *schema))
		{
			Fail(aFile, pointer, "must be " + Expectation(*schema) + ", but is " + Describe(*value));
		}
		Fail(aFile, pointer, "breaks the schema's \"" + keyword + "\" at \"" + ToString(validator.GetInvalidSchemaPointer()) + "\"");
	}
}

DocumentSchema::DocumentSchema(const std::string& aName) : mySource(JsonParser::ReadFile("Json/Schemas/" + aName))
{
	myRoot = std::make_unique<rapidjson::SchemaDocument>(*mySource);
	ReadChoices();
}

DocumentSchema::~DocumentSchema() = default;

void DocumentSchema::Check(const rapidjson::Value& aDocument, const std::string& aFile) const
{
	CheckAgainst(*myRoot, *mySource, aDocument, "", aFile);
	for (const Choice& choice : myChoices)
	{
		const rapidjson::Value* value = rapidjson::Pointer(choice.at.c_str()).Get(aDocument);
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
				CheckChoice(choice, (*value)[index], choice.at + "/" + std::to_string(index), aFile);
			}
		}
	}
}

// Each choice is compiled as the whole schema with its root referring to the chosen sub-schema, so
// that the sub-schema's own references still resolve.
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
			rapidjson::StringBuffer reference;
			schemas.Append(candidate.name).StringifyUriFragment(reference);
			rapidjson::Document referring;
			referring.CopyFrom(*mySource, referring.GetAllocator());
			referring.RemoveMember("$ref");
			referring.AddMember("$ref", rapidjson::Value(reference.GetString(), referring.GetAllocator()), referring.GetAllocator());
			choice.schemas.emplace(candidate.name.GetString(), std::make_unique<rapidjson::SchemaDocument>(referring));
		}
	}
}

void DocumentSchema::CheckChoice(const Choice& aChoice, const rapidjson::Value& aValue, const std::string& aPointer, const std::string& aFile) const
{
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
	const auto chosen = key->IsString() ? aChoice.schemas.find(std::string(key->GetString(), key->GetStringLength())) : aChoice.schemas.end();
	if (chosen == aChoice.schemas.end())
	{
		const rapidjson::Value& candidates = *rapidjson::Pointer(aChoice.schemasPointer.c_str()).Get(std::as_const(*mySource));
		std::vector<std::string> names;
		for (const auto& candidate : candidates.GetObject())
		{
			names.push_back(Describe(candidate.name));
		}
		Fail(aFile, keyPointer, "must be one of " + Join(names, ", ") + ", but is " + Describe(*key));
	}
	CheckAgainst(*chosen->second, *mySource, aValue, aPointer, aFile);
}
