#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Engine/Other/RapidJson.h"

#include <string>

class GameObject;

// Builds a level from its scene document, "Json/Scenes/<level>.json": plain meshes with colliders,
// and the level objects, enemies and portals through their prefabs. Holds nothing between calls.
class UnitySceneLoader
{
public:
	// Where an entry stands, for warnings: the document's file and "gameObjects[4].children[1]".
	struct Place
	{
		std::string file;
		std::string path;
	};

	// The document is checked whole first: a bad one throws JsonParser::DocumentError and builds
	// nothing. Then the level's walk grid is loaded and the entries built; what would not work as
	// authored (a crystal stage out of range, missing colliders, ids naming nothing) is built all the
	// same and reported on the error stream. The document is dropped after the load, so the next load
	// of the level reads the file again.
	static void LoadScene(std::string aLevelName);
	// For whoever asks for a level change, before anything goes: false, with one message on the
	// error stream naming the file, the entry's place, the key and what was expected.
	static bool CheckScene(const std::string& aLevelName);

	static void CreateGameObject(const rapidjson::Value& anEntry, GameObject* aParent, const Place& aPlace);
	static CommonUtilities::Vector3f& ReadVector3(CommonUtilities::Vector3f& aVector, const rapidjson::Value& aValue);
	static void ReadMeshRenderer(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject, const Place& aPlace);
	static void ReadColliders(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject);
	static void ApplyRotationSteps(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject, const Place& aPlace);
};
