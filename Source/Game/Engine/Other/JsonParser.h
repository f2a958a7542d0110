#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Other/RapidJson.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class DocumentSchema;

// The game's JSON documents, each loaded on first use and kept parsed until unloaded. A document is
// named by its path without extension ("Json/Data/Game"); values are reached by member names joined
// with "/" ("Physics/Gravity").
class JsonParser
{
public:
	// A document that is missing, unreadable, malformed, nested too deeply or against its schema.
	// Nothing is stored.
	class DocumentError : public std::runtime_error
	{
	public:
		using std::runtime_error::runtime_error;
	};

	JsonParser();
	~JsonParser();
	JsonParser(const JsonParser&) = delete;
	JsonParser& operator=(const JsonParser&) = delete;

	// The name may carry an extension: "Json/Data/Game" and "Json/Data/Game.json" are one document.
	static const rapidjson::Document& GetDocument(const std::string& aDocumentName);
	static void LoadFile(const std::string& aKey);

	// Neither stores nor looks up: ReadFile takes the name exactly as LoadFile does; ParseText's
	// description names the text in its errors.
	static std::unique_ptr<rapidjson::Document> ReadFile(const std::string& aKey);
	static std::unique_ptr<rapidjson::Document> ParseText(const std::string& aDescription, std::string_view aText);

	// A missing member or a value of the wrong kind is a programming error and fails an assertion.
	static const rapidjson::Value& Get(const std::string& aDocumentName, const std::string& aPath);
	static float GetNumber(const std::string& aDocumentName, const std::string& aPath);
	static CommonUtilities::Vector3f GetVector3(const std::string& aDocumentName, const std::string& aPath);

	// Takes the name exactly as the document is stored, without an extension.
	static void Unload(const std::string& aDocumentName);
	// Reads the document's file again and keeps it in place of the stored one once it passes the
	// schema; otherwise throws DocumentError and the stored document stays as it was.
	static void Reload(const std::string& aDocumentName, const DocumentSchema& aSchema);

private:
	static JsonParser* ourInstance;

	std::map<std::string, std::unique_ptr<rapidjson::Document>> myDocuments;
};
