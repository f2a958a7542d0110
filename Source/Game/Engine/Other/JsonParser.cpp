/*
 * Reads JSON files into a map held by the one live instance and looks values up in them. A lookup
 * runs from Get through GetDocument, which on a miss goes on to LoadFile, ReadFile and ParseText;
 * an error thrown on the way leaves the map as it was. Methods that use the map need a constructed
 * JsonParser, while ReadFile and ParseText work without one. Returned references point into the
 * stored documents, so they end when that document is unloaded or reloaded.
 */
#include "Game/Engine/Other/JsonParser.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/DocumentSchema.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

JsonParser* JsonParser::ourInstance = nullptr;

namespace
{
	constexpr int ourMaximumDepth = 64;
	constexpr size_t ourReadBufferSize = 65536;

	struct FileCloser
	{
		// A unique_ptr skips its deleter when null, so a failed fopen never reaches fclose.
		void operator()(std::FILE* aFile) const { std::fclose(aFile); }
	};
	using File = std::unique_ptr<std::FILE, FileCloser>;

	// Builds the document as its own parse would, but stops at nesting deeper than ourMaximumDepth
	// and at a key given twice in one object, which readers and schema checks would see differently.
	class DepthLimitedHandler
	{
	public:
		explicit DepthLimitedHandler(rapidjson::Document& aDocument) : myDocument(aDocument) {}

		// Stays true after a refused Enter, because the parse ends there and no Leave lowers the
		// depth again.
		bool TooDeep() const { return myDepth > ourMaximumDepth; }
		const std::optional<std::string>& GetRepeatedKey() const { return myRepeatedKey; }

		bool Null() { return myDocument.Null(); }
		bool Bool(bool aValue) { return myDocument.Bool(aValue); }
		bool Int(int aValue) { return myDocument.Int(aValue); }
		bool Uint(unsigned aValue) { return myDocument.Uint(aValue); }
		bool Int64(int64_t aValue) { return myDocument.Int64(aValue); }
		bool Uint64(uint64_t aValue) { return myDocument.Uint64(aValue); }
		bool Double(double aValue) { return myDocument.Double(aValue); }
		bool RawNumber(const char* aText, rapidjson::SizeType aLength, bool aCopy) { return myDocument.RawNumber(aText, aLength, aCopy); }
		bool String(const char* aText, rapidjson::SizeType aLength, bool aCopy) { return myDocument.String(aText, aLength, aCopy); }
		bool Key(const char* aText, rapidjson::SizeType aLength, bool aCopy)
		{
			std::string key(aText, aLength);
			// The last set belongs to the innermost open object, so {"a":{"a":1}} passes while
			// {"a":1,"a":2} stops at the second "a". Returning false makes the reader end with a
			// termination error.
			if (!myKeys.back().insert(key).second)
			{
				myRepeatedKey = std::move(key);
				return false;
			}
			return myDocument.Key(aText, aLength, aCopy);
		}
		bool StartObject()
		{
			myKeys.emplace_back();
			return Enter() && myDocument.StartObject();
		}
		bool EndObject(rapidjson::SizeType aCount)
		{
			myKeys.pop_back();
			return Leave() && myDocument.EndObject(aCount);
		}
		bool StartArray() { return Enter() && myDocument.StartArray(); }
		bool EndArray(rapidjson::SizeType aCount) { return Leave() && myDocument.EndArray(aCount); }

	private:
		// Objects and arrays count alike: the 64th open one is accepted, the 65th returns false
		// and ends the parse.
		bool Enter() { return ++myDepth <= ourMaximumDepth; }
		bool Leave()
		{
			--myDepth;
			return true;
		}

		rapidjson::Document& myDocument;
		int myDepth = 0;
		std::vector<std::set<std::string>> myKeys;
		std::optional<std::string> myRepeatedKey;
	};

	std::string DocumentKey(const std::string& aDocumentName)
	{
		// Only the last extension goes: "Game.json" becomes "Game", but so does "Game.v2", so a
		// name with a dot of its own needs its ".json" written out.
		return std::filesystem::path(aDocumentName).replace_extension().string();
	}

	std::string Describe(const std::string& aKey, const std::string& aFile)
	{
		return "JSON document \"" + aKey + "\" (file \"" + aFile + "\")";
	}

	// Line and column (both from 1) of a byte offset.
	std::string LineAndColumn(const std::string_view aText, const size_t anOffset)
	{
		const std::string_view before = aText.substr(0, anOffset);
		const size_t lastBreak = before.rfind('\n');
		const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
		const size_t column = lastBreak == std::string_view::npos ? anOffset + 1 : anOffset - lastBreak;
		return "line " + std::to_string(line) + ", column " + std::to_string(column);
	}

	std::string ReadWholeFile(const std::string& aKey, const std::string& aPath)
	{
		// Binary mode keeps line ends untranslated, so error offsets match the bytes in the file.
		const File file(std::fopen(aPath.c_str(), "rb"));
		if (!file)
		{
			throw JsonParser::DocumentError(Describe(aKey, aPath) + " cannot be opened: " + std::strerror(errno));
		}
		std::string text;
		std::vector<char> buffer(ourReadBufferSize);
		// A count of 0 means either end of file or a read error; the ferror check after the loop
		// tells them apart.
		for (size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0;)
		{
			text.append(buffer.data(), count);
		}
		if (std::ferror(file.get()))
		{
			throw JsonParser::DocumentError(Describe(aKey, aPath) + " cannot be read: " + std::strerror(errno));
		}
		return text;
	}

	std::vector<std::string> SplitPath(const std::string& aPath)
	{
		std::vector<std::string> names;
		// An empty path yields no names, so Get returns the document's root. Without this exit the
		// final push would add one empty name and Get would look for a member called "".
		if (aPath.empty())
		{
			return names;
		}
		size_t start = 0;
		for (size_t slash = aPath.find('/'); slash != std::string::npos; slash = aPath.find('/', start))
		{
			names.push_back(aPath.substr(start, slash - start));
			start = slash + 1;
		}
		names.push_back(aPath.substr(start));
		return names;
	}

	// Said before the assertion that follows, which names only the failed check.
	void ReportFailedLookup(const std::string& aDocumentName, const std::string& aPath, const std::string& aProblem)
	{
		std::cerr << "JsonParser: \"" << aPath << "\" in document \"" << aDocumentName << "\" " << aProblem << std::endl;
	}
}

JsonParser::JsonParser()
{
	// Only one parser may live at a time; the destructor clears the pointer so that another can
	// follow.
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

JsonParser::~JsonParser()
{
	ourInstance = nullptr;
}

const rapidjson::Document& JsonParser::GetDocument(const std::string& aDocumentName)
{
	CU_ASSERT(ourInstance != nullptr);
	const std::string key = DocumentKey(aDocumentName);
	if (!ourInstance->myDocuments.contains(key))
	{
		LoadFile(key);
	}
	return *ourInstance->myDocuments.at(key);
}

void JsonParser::LoadFile(const std::string& aKey)
{
	CU_ASSERT(ourInstance != nullptr);
	// ReadFile runs before the insertion, so a throw stores nothing. If the key is already
	// present, the file is still read and parsed, but the stored document stays and the new one is
	// dropped.
	ourInstance->myDocuments.try_emplace(aKey, ReadFile(aKey));
}

std::unique_ptr<rapidjson::Document> JsonParser::ReadFile(const std::string& aKey)
{
	const std::string fileName = aKey + ".json";
	const std::optional<std::string> path = Vesk::FindAssetPath(fileName);
	if (!path)
	{
		throw DocumentError(Describe(aKey, fileName) + " was not found");
	}
	return ParseText(Describe(aKey, *path), ReadWholeFile(aKey, *path));
}

std::unique_ptr<rapidjson::Document> JsonParser::ParseText(const std::string& aDescription, const std::string_view aText)
{
	// The stream is bounded by the size, so the text needs no terminating null.
	rapidjson::MemoryStream stream(aText.data(), aText.size());
	rapidjson::Reader reader;
	rapidjson::ParseResult result;
	bool tooDeep = false;
	std::optional<std::string> repeatedKey;
	// Populate takes the finished root value only when this returns true; otherwise the half-built
	// values are discarded. The handler dies with the call, so its findings are copied out for the
	// error messages below.
	auto parse = [&](rapidjson::Document& aDocument)
	{
		DepthLimitedHandler handler(aDocument);
		// The iterative parser keeps its state on the heap instead of recursing, so nested input
		// does not use up the call stack.
		result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler);
		tooDeep = handler.TooDeep();
		repeatedKey = handler.GetRepeatedKey();
		return !result.IsError();
	};
	auto document = std::make_unique<rapidjson::Document>();
	document->Populate(parse);

	// A refusal by the handler also sets a parse error, so depth and repeated keys must be tested
	// before the general case, or their messages would be lost.
	if (tooDeep)
	{
		throw DocumentError(aDescription + " is nested more than " + std::to_string(ourMaximumDepth) + " levels deep, at offset "
			+ std::to_string(result.Offset()) + ", " + LineAndColumn(aText, result.Offset()));
	}
	if (repeatedKey)
	{
		throw DocumentError(aDescription + " has the key \"" + *repeatedKey + "\" twice in one object, at offset " + std::to_string(result.Offset())
			+ ", " + LineAndColumn(aText, result.Offset()));
	}
	if (result.IsError())
	{
		throw DocumentError(aDescription + " is not valid JSON: " + rapidjson::GetParseError_En(result.Code()) + " At offset "
			+ std::to_string(result.Offset()) + ", " + LineAndColumn(aText, result.Offset()) + ".");
	}
	return document;
}

const rapidjson::Value& JsonParser::Get(const std::string& aDocumentName, const std::string& aPath)
{
	const rapidjson::Value* value = &GetDocument(aDocumentName);
	for (const std::string& name : SplitPath(aPath))
	{
		// HasMember asserts on anything but an object, so the kind is tested first. Neither report
		// leaves the loop: the indexing below still runs and fails RapidJSON's own check.
		if (!value->IsObject())
		{
			ReportFailedLookup(aDocumentName, aPath, "leads through a value that is not an object before \"" + name + "\"");
		}
		else if (!value->HasMember(name))
		{
			ReportFailedLookup(aDocumentName, aPath, "has no member \"" + name + "\"");
		}
		value = &(*value)[name];
	}
	return *value;
}

float JsonParser::GetNumber(const std::string& aDocumentName, const std::string& aPath)
{
	const rapidjson::Value& value = Get(aDocumentName, aPath);
	if (!value.IsNumber())
	{
		ReportFailedLookup(aDocumentName, aPath, "is not a number");
	}
	// Integers are accepted as well: a stored 9 is returned as 9.0.
	return value.GetFloat();
}

CommonUtilities::Vector3f JsonParser::GetVector3(const std::string& aDocumentName, const std::string& aPath)
{
	const rapidjson::Value& value = Get(aDocumentName, aPath);
	// The order matters: Size and indexing assert on a non-array, so the earlier tests must
	// short-circuit for the report to come first. Elements after the third are ignored.
	if (!value.IsArray() || value.Size() < 3 || !value[0].IsNumber() || !value[1].IsNumber() || !value[2].IsNumber())
	{
		ReportFailedLookup(aDocumentName, aPath, "is not an array of at least three numbers");
	}
	return CommonUtilities::Vector3f(value[0].GetFloat(), value[1].GetFloat(), value[2].GetFloat());
}

void JsonParser::Unload(const std::string& aDocumentName)
{
	CU_ASSERT(ourInstance != nullptr);
	// A name that is not stored is ignored. After a removal the next GetDocument reads the file
	// again.
	ourInstance->myDocuments.erase(aDocumentName);
}

void JsonParser::Reload(const std::string& aDocumentName, const DocumentSchema& aSchema)
{
	CU_ASSERT(ourInstance != nullptr);
	const std::string key = DocumentKey(aDocumentName);
	std::unique_ptr<rapidjson::Document> document = ReadFile(key);
	const std::string fileName = key + ".json";
	// The path is looked up again only to name the file in the schema's errors.
	aSchema.Check(*document, Vesk::FindAssetPath(fileName).value_or(fileName));
	// Destroys the previous document, if there was one; a document not loaded before is simply
	// added.
	ourInstance->myDocuments.insert_or_assign(key, std::move(document));
}
