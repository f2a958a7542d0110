#pragma once

#include "Game/Engine/Other/RapidJson.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One of our JSON Schemas (draft 4), "Json/Schemas/<name>.json", read once, against which documents
// of its kind are checked.
//
// Where a value's shape depends on one of its keys, the schema's root lists it under "chosenSchemas"
// instead of a "oneOf", whose failure could name no key:
//   { "at": "/gameObjects", "eachEntry": true, "key": "tag", "schemas": "/definitions/tags" }
// checks every entry of the array "/gameObjects" against "/definitions/tags/<the entry's tag>";
// without "eachEntry" the value at "at" itself is checked. The rest of the schema has passed first.
class DocumentSchema
{
public:
	// How messages name a value: as a JSON pointer ("/Camera/Rotation/2") or as a path
	// ("gameObjects[4].children[1].position"), which reads better in documents of nested arrays.
	enum class Places
	{
		Pointer,
		Path,
	};

	// Throws JsonParser::DocumentError when the schema's file is missing or malformed.
	explicit DocumentSchema(const std::string& aName, Places aPlaces = Places::Pointer);
	~DocumentSchema();
	DocumentSchema(const DocumentSchema&) = delete;
	DocumentSchema& operator=(const DocumentSchema&) = delete;

	// Throws JsonParser::DocumentError on the first value that breaks the schema, naming the file, the
	// value's JSON pointer and what the schema expects there ("a number greater than 0, but is 0").
	void Check(const rapidjson::Value& aDocument, const std::string& aFile) const;
	// Checks one value, found at aPointer in the document, against the schema's sub-schema at
	// aSchemaPointer ("/definitions/collider"), for documents whose checker walks them itself.
	void CheckPart(const rapidjson::Value& aValue, const std::string& aSchemaPointer, const std::string& aPointer, const std::string& aFile) const;
	bool HasPart(const std::string& aSchemaPointer) const;
	// The message form of Check, for what a schema cannot say.
	[[noreturn]] void Fail(const std::string& aFile, const std::string& aPointer, const std::string& aProblem) const;

private:
	struct Choice
	{
		std::string at;
		bool eachEntry = false;
		std::string key;
		std::string schemasPointer;
		std::map<std::string, std::unique_ptr<rapidjson::SchemaDocument>> schemas;
	};

	void ReadChoices();
	std::unique_ptr<rapidjson::SchemaDocument> CompileAt(const std::string& aSchemaPointer) const;
	void CheckAgainst(const rapidjson::SchemaDocument& aSchema, const rapidjson::Value& aValue, const std::string& aPointer,
		const std::string& aFile) const;
	void CheckChoice(const Choice& aChoice, const rapidjson::Value& aValue, const std::string& aPointer, const std::string& aFile) const;

	std::unique_ptr<rapidjson::Document> mySource;
	std::unique_ptr<rapidjson::SchemaDocument> myRoot;
	std::vector<Choice> myChoices;
	Places myPlaces;
	// Compiled on first use: a walking checker asks for few of them.
	mutable std::map<std::string, std::unique_ptr<rapidjson::SchemaDocument>> myParts;
};
