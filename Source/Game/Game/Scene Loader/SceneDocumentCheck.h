#pragma once

#include "Game/Engine/Other/RapidJson.h"

#include <string>

// Checks a whole scene document before anything of it is built: its shape against the schema
// "Json/Schemas/Scene", then each entry against the parts of the schema that its tag reads, at any
// depth of "children".
class SceneDocumentCheck
{
public:
	// Throws JsonParser::DocumentError naming the file, the entry's place
	// ("gameObjects[4].children[1].position") and what was expected there.
	static void Check(const rapidjson::Value& aDocument, const std::string& aFile);
};
