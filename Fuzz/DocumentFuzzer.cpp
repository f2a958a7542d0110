// libFuzzer entry for every document kind checked against one of our schemas: the first byte
// chooses the schema, the rest is the document. Any bytes give a document that passed its schema or
// an error that names it; never a failed assertion, a crash or a read outside the input.
// Built and run by Tools/fuzz.sh, whose seeds start with the same byte.

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Scene Loader/SceneDocumentCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
	// Only ever appended to: a seed's first byte keeps choosing the same schema. A scene document is
	// checked by its own walk over the entries, against parts of its schema.
	constexpr const char* ourSchemaNames[] = { "ParticleSystem", "Game", "PlayerBase", "Scene", "EnemyStats", "Dialogue" };
	constexpr std::size_t ourSceneIndex = 3;

	const std::vector<std::unique_ptr<DocumentSchema>>& Schemas()
	{
		static const std::vector<std::unique_ptr<DocumentSchema>> schemas = []
		{
			Vesk::ourAssetPaths.engineAbsolute = TARNWICK_DATA_DIR "/";
			std::vector<std::unique_ptr<DocumentSchema>> loaded;
			for (const char* name : ourSchemaNames)
			{
				loaded.push_back(std::make_unique<DocumentSchema>(name));
			}
			return loaded;
		}();
		return schemas;
	}

	void Check(const std::size_t aChoice, const rapidjson::Value& aDocument)
	{
		const std::vector<std::unique_ptr<DocumentSchema>>& schemas = Schemas();
		if (aChoice == ourSceneIndex)
		{
			SceneDocumentCheck::Check(aDocument, "Fuzzed.json");
		}
		else
		{
			schemas[aChoice]->Check(aDocument, "Fuzzed.json");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
	if (aSize == 0)
	{
		return 0;
	}
	const std::size_t choice = aData[0] % std::size(ourSchemaNames);
	const std::string_view text(reinterpret_cast<const char*>(aData + 1), aSize - 1);
	try
	{
		Check(choice, *JsonParser::ParseText("Fuzzed document", text));
	}
	catch (const JsonParser::DocumentError& anError)
	{
		const std::string_view message = anError.what();
		if (!message.starts_with("Fuzzed.json: \"") && !message.starts_with("Fuzzed.json: the document ")
			&& !message.starts_with("Fuzzed document "))
		{
			std::fprintf(stderr, "Document fault: an error names no document or no place: %s\n", anError.what());
			std::abort();
		}
	}
	return 0;
}
