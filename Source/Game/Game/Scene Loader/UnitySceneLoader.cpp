/*
 * Turns a scene document into game objects. LoadScene checks the whole document, loads the walk
 * grid, builds the entries with their children and finally reports ids that name nothing. For an
 * entry, CreateGameObject asks ReadsOf which shared keys count, builds the object for the tag, and
 * then applies mesh, colliders, own keys and quarter turns in a fixed order. The readers take
 * values without testing their types, so they depend on the check having run first. Gates,
 * spawners and level portals are also entered in the lists reached through Level.
 */
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/CratePrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystalPrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyGatePrefab.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/GatePrefab.h"
#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"
#include "Game/Game/Components/Level Objects/HealthUpgradePrefab.h"
#include "Game/Game/Components/Level Objects/KeystonePrefab.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalBigPrefab.h"
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Components/Level Objects/SpawnerPrefab.h"
#include "Game/Game/Components/Level Objects/Switch.h"
#include "Game/Game/Components/Level Objects/SwitchPrefab.h"
#include "Game/Game/Components/Level Objects/WaveRoom.h"
#include "Game/Game/Components/Level Objects/WaveRoomPrefab.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "Game/Game/Scene Loader/SceneDocumentCheck.h"
#include "Game/Game/Scene Loader/SceneObjectTag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <set>
#include <type_traits>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourScenesFolder = "Json/Scenes/";

	// Names the file in messages; the parser is given the path without the extension.
	std::string FileOf(const std::string& aLevelName)
	{
		return ourScenesFolder + aLevelName + ".json";
	}

	void Warn(const UnitySceneLoader::Place& aPlace, const std::string& aProblem)
	{
		std::cerr << aPlace.file << ": \"" << aPlace.path << "\" " << aProblem << std::endl;
	}

	// Ids are the designer's 32-bit numbers; the document writes them signed.
	std::uint32_t IdOf(const rapidjson::Value& anId)
	{
		// The conversion wraps modulo 2^32, so -1 becomes 4294967295 and two different ids never
		// fall together.
		return static_cast<std::uint32_t>(anId.GetInt());
	}

	// Casting to the common GameObject handle gives all prefabs one return type, which BuildObject
	// needs.
	template <typename TPrefab>
	Ptr<GameObject> Build(const Vector3f& aPosition, const Vector3f& aRotation)
	{
		return GameObjectManager::Instantiate<TPrefab>(aPosition, aRotation).template StaticCast<GameObject>();
	}

	Ptr<GameObject> BuildObject(const SceneObjectTag aTag, const Vector3f& aPosition, const Vector3f& aRotation)
	{
		switch (aTag)
		{
		case SceneObjectTag::Crate:
			return Build<CratePrefab>(aPosition, aRotation);
		case SceneObjectTag::CurrencyCrystal:
			return Build<CurrencyCrystalPrefab>(aPosition, aRotation);
		case SceneObjectTag::PortalLevel:
			return Build<PortalLevelPrefab>(aPosition, aRotation);
		case SceneObjectTag::Spawner:
			return Build<SpawnerPrefab>(aPosition, aRotation);
		case SceneObjectTag::PortalBig:
			return Build<PortalBigPrefab>(aPosition, aRotation);
		case SceneObjectTag::Gate:
			return Build<GatePrefab>(aPosition, aRotation);
		case SceneObjectTag::Switch:
			return Build<SwitchPrefab>(aPosition, aRotation);
		case SceneObjectTag::EnemyFlying:
			return Build<EnemyFlyingPrefab>(aPosition, aRotation);
		case SceneObjectTag::EnemyGrounded:
			return Build<EnemyGroundedPrefab>(aPosition, aRotation);
		case SceneObjectTag::HealthUpgrade:
			return Build<HealthUpgradePrefab>(aPosition, aRotation);
		case SceneObjectTag::WaveRoom:
			return Build<WaveRoomPrefab>(aPosition, aRotation);
		case SceneObjectTag::HealingStation:
			return Build<HealingStationPrefab>(aPosition, aRotation);
		case SceneObjectTag::Keystone:
			return Build<KeystonePrefab>(aPosition, aRotation);
		case SceneObjectTag::CurrencyGate:
			return Build<CurrencyGatePrefab>(aPosition, aRotation);
		// Of the tags that ReadsOf marks as building, Default and Mesh are the ones that get here.
		default:
		{
			Ptr<GameObject> object = GameObjectManager::CreateGameObject("", aPosition, aRotation);
			// Added now because ReadMeshRenderer fills a renderer that it finds and never adds
			// one.
			object->AddComponent<MeshRenderer>();
			return object;
		}
		}
	}

	// The keys that a tag reads before the rotation steps; its others come after them.
	void ReadOwnKeysBeforeSteps(const SceneObjectTag aTag, const rapidjson::Value& anEntry, Ptr<GameObject>& anObject)
	{
		switch (aTag)
		{
		case SceneObjectTag::PortalLevel:
		{
			Ptr<LevelPortal> portal = anObject->GetComponent<LevelPortal>();
			portal->SetDestination(anEntry["portalTo"].GetString(), anEntry["portalIndex"].GetUint());
			// The list receives the portal here, after its destination is set.
			Level::GetPortals().push_back(portal);
			break;
		}
		case SceneObjectTag::Spawner:
		{
			Ptr<Spawner> spawner = anObject->GetComponent<Spawner>();
			spawner->SetId(IdOf(anEntry["goID"]));
			Level::GetSpawners().push_back(spawner);
			for (const rapidjson::Value& enemy : anEntry["enemies"].GetArray())
			{
				spawner->AddEnemy(static_cast<std::uint32_t>(enemy["type"].GetInt()), static_cast<std::uint32_t>(enemy["level"].GetInt()));
			}
			break;
		}
		case SceneObjectTag::EnemyFlying:
		case SceneObjectTag::EnemyGrounded:
			// Both kinds of enemy are reached through the shared Enemy type, so one branch serves
			// them.
			anObject->GetComponent<Enemy>()->SetLevel(anEntry["enemyLevel"].GetInt());
			break;
		case SceneObjectTag::WaveRoom:
		{
			Ptr<WaveRoom> room = anObject->GetComponent<WaveRoom>();
			// Just the ids are handed over, so a room may stand in the document before the
			// spawners and gates it names.
			for (const rapidjson::Value& id : anEntry["spawners"].GetArray())
			{
				room->AddSpawner(IdOf(id));
			}
			for (const rapidjson::Value& id : anEntry["gates"].GetArray())
			{
				room->AddGate(IdOf(id));
			}
			break;
		}
		default:
			break;
		}
	}

	// Stages run whole, cracked, broken; from any other stage a crystal would never reach its last.
	int ReadCrystalStage(const rapidjson::Value& anEntry, const UnitySceneLoader::Place& aPlace)
	{
		const std::int32_t stage = anEntry["currencyCrystalStage"].GetInt();
		// A stage of 5 is taken as 2 and one of -1 as 0; the warning names both numbers, and
		// loading goes on.
		const std::int32_t clamped = std::clamp(stage, 0, 2);
		if (clamped != stage)
		{
			Warn(aPlace, "has \"currencyCrystalStage\" " + std::to_string(stage) + ", taken as " + std::to_string(clamped));
		}
		return clamped;
	}

	// Called once the colliders have been added and turned, so what is set here meets the object
	// with its colliders in their final places.
	void ReadOwnKeysAfterSteps(const SceneObjectTag aTag, const rapidjson::Value& anEntry, Ptr<GameObject>& anObject,
		const UnitySceneLoader::Place& aPlace)
	{
		switch (aTag)
		{
		case SceneObjectTag::CurrencyCrystal:
			anObject->GetComponent<CurrencyCrystal>()->SetStage(ReadCrystalStage(anEntry, aPlace));
			break;
		case SceneObjectTag::Gate:
		{
			Ptr<Gate> gate = anObject->GetComponent<Gate>();
			gate->SetId(IdOf(anEntry["goID"]));
			Level::GetGates().push_back(gate);
			break;
		}
		case SceneObjectTag::Switch:
			anObject->GetComponent<Switch>()->SetGateId(IdOf(anEntry["gateID"]));
			break;
		default:
			break;
		}
	}

	// A crystal gives up its second collider as it cracks and its first as it breaks; a gate lowers
	// its first. Without them the object still works, but does not block or take blows as drawn.
	void WarnOfMissingColliders(const SceneObjectTag aTag, GameObject& anObject, const UnitySceneLoader::Place& aPlace)
	{
		// Counted on the built object and not in the document, so this has to run after
		// ReadColliders.
		const std::size_t count = anObject.GetComponents<Collider>().size();
		if (aTag == SceneObjectTag::CurrencyCrystal && count < 2)
		{
			Warn(aPlace, "is a currency crystal with " + std::to_string(count) + " collider" + (count == 1 ? "" : "s")
				+ ": it needs two, one that goes as it cracks and one as it breaks");
		}
		else if ((aTag == SceneObjectTag::Gate || aTag == SceneObjectTag::CurrencyGate) && count == 0)
		{
			Warn(aPlace, "is a gate without a collider: it blocks nothing while closed");
		}
	}

	// The ids of the gates and spawners that a document's entries define, at any depth.
	struct DefinedIds
	{
		// Kept signed, as the document writes them, so that a warning shows the same number that
		// stands in the file.
		std::set<std::int32_t> gates;
		std::set<std::int32_t> spawners;
	};

	void CollectIds(const rapidjson::Value& someEntries, DefinedIds& someIds)
	{
		for (const rapidjson::Value& entry : someEntries.GetArray())
		{
			const SceneObjectTag tag = static_cast<SceneObjectTag>(entry["tag"].GetInt());
			// The two kinds go into separate sets, so a gate and a spawner may share a number.
			// Currency gates are left out, since the loader gives them no id.
			if (tag == SceneObjectTag::Gate || tag == SceneObjectTag::Spawner)
			{
				(tag == SceneObjectTag::Gate ? someIds.gates : someIds.spawners).insert(entry["goID"].GetInt());
			}
			// Followed for entries of any tag, because children are built even where their parent
			// entry builds nothing.
			if (const rapidjson::Value::ConstMemberIterator children = entry.FindMember("children"); children != entry.MemberEnd())
			{
				CollectIds(children->value, someIds);
			}
		}
	}

	// Switches and wave rooms find their gates and spawners by id when they run; a mistyped one would
	// leave a way shut for good or a room without its fight. Each unknown id is reported once, at the
	// first entry naming it.
	class UnknownIds
	{
	public:
		// Gathers the ids of the whole document before anything is compared, so an entry may name
		// a gate or spawner that comes later.
		UnknownIds(const rapidjson::Value& someEntries, const std::string& aLevelName)
			: myLevelName(aLevelName)
		{
			CollectIds(someEntries, myIds);
		}

		// Walks the entries as CollectIds does, but builds up each entry's place on the way, so
		// that a warning can point to it.
		void Report(const rapidjson::Value& someEntries, const UnitySceneLoader::Place& aPlace)
		{
			for (rapidjson::SizeType index = 0; index < someEntries.Size(); ++index)
			{
				const rapidjson::Value& entry = someEntries[index];
				const UnitySceneLoader::Place place{ aPlace.file, aPlace.path + "[" + std::to_string(index) + "]" };
				const SceneObjectTag tag = static_cast<SceneObjectTag>(entry["tag"].GetInt());
				if (tag == SceneObjectTag::Switch)
				{
					Check(entry["gateID"], place, "gateID", "gate", myIds.gates);
				}
				if (tag == SceneObjectTag::WaveRoom)
				{
					for (const rapidjson::Value& id : entry["gates"].GetArray())
					{
						Check(id, place, "gates", "gate", myIds.gates);
					}
					for (const rapidjson::Value& id : entry["spawners"].GetArray())
					{
						Check(id, place, "spawners", "spawner", myIds.spawners);
					}
				}
				if (const rapidjson::Value::ConstMemberIterator children = entry.FindMember("children"); children != entry.MemberEnd())
				{
					// The call adds the index itself: "gameObjects[4]" is passed on as
					// "gameObjects[4].children" and becomes "gameObjects[4].children[1]" for the
					// second child.
					Report(children->value, { place.file, place.path + ".children" });
				}
			}
		}

	private:
		void Check(const rapidjson::Value& anId, const UnitySceneLoader::Place& aPlace, const std::string& aKey, const std::string& aKind,
			const std::set<std::int32_t>& someDefined)
		{
			const std::int32_t id = anId.GetInt();
			// The second member of insert's result is true just for a new key, which keeps a
			// repeated id quiet. The kind is part of the key, so a missing gate 7 and a missing
			// spawner 7 are both reported.
			if (!someDefined.contains(id) && myReported.insert(aKind + " " + std::to_string(id)).second)
			{
				Warn(aPlace, "has " + std::to_string(id) + " in \"" + aKey + "\", which names no " + aKind + " of " + myLevelName);
			}
		}

		std::string myLevelName;
		DefinedIds myIds;
		std::set<std::string> myReported;
	};

	// Turns the offsets of one type of collider about the vertical axis, leaving their height
	// alone, and on request exchanges a box's X and Z sizes. With cosine 0 and sine -1, which is
	// one quarter turn, the offset (3, 1, 0) becomes (0, 1, -3).
	template <typename TCollider>
	void TurnOffsets(Ptr<GameObject>& anObject, const float aCos, const float aSin, const bool aSwapSizes)
	{
		for (Ptr<TCollider>& collider : anObject->GetComponents<TCollider>())
		{
			const Vector3f offset = collider->GetOffset();
			collider->SetOffset(Vector3f(aCos * offset.x - aSin * offset.z, offset.y, aSin * offset.x + aCos * offset.z));
			// Decided at compile time, so the sphere version never has to compile the box's size
			// calls.
			if constexpr (std::is_same_v<TCollider, BoxCollider>)
			{
				if (aSwapSizes)
				{
					// The shape holds corners, and their difference is the size: 4 by 2 by 6 is
					// set again as 6 by 2 by 4.
					const Vector3f size = collider->GetShape().myMax - collider->GetShape().myMin;
					collider->SetSize(Vector3f(size.z, size.y, size.x));
				}
			}
		}
	}
}

// Loads a level into the running game. A document that fails the check throws before the grid is
// touched or an object is made, so a rejected level leaves nothing half built.
void UnitySceneLoader::LoadScene(std::string aLevelName)
{
	const std::string document = ourScenesFolder + aLevelName;
	try
	{
		SceneDocumentCheck::Check(JsonParser::GetDocument(document), FileOf(aLevelName));
	}
	catch (const JsonParser::DocumentError&)
	{
		// The parsed document is dropped on this path too, before the error goes on to the caller.
		JsonParser::Unload(document);
		throw;
	}
	Grid::Load(aLevelName);
	const Place place{ FileOf(aLevelName), "gameObjects" };
	// This refers into the parsed document, so the unload has to wait until both the building and
	// the report are done.
	const rapidjson::Value& entries = JsonParser::Get(document, "gameObjects");
	for (rapidjson::SizeType index = 0; index < entries.Size(); ++index)
	{
		CreateGameObject(entries[index], nullptr, { place.file, place.path + "[" + std::to_string(index) + "]" });
	}
	// Unknown ids lead to warnings alone; the objects that name them have been built by now.
	UnknownIds(entries, aLevelName).Report(entries, place);
	JsonParser::Unload(document);
}

// Tells whether a level would pass the check, without building objects or loading its grid. A
// document error is printed and turned into false here, where LoadScene lets it through.
bool UnitySceneLoader::CheckScene(const std::string& aLevelName)
{
	try
	{
		// The document is used within this one statement, and no unload follows as it does in
		// LoadScene.
		SceneDocumentCheck::Check(*JsonParser::ReadFile(ourScenesFolder + aLevelName), FileOf(aLevelName));
		return true;
	}
	catch (const JsonParser::DocumentError& anError)
	{
		std::cerr << "The level \"" << aLevelName << "\" cannot be loaded: " << anError.what() << std::endl;
		return false;
	}
}

// Builds one entry and then, by recursion, its children. The order matters: colliders have to
// exist before they are counted or turned, and the parent is set after the entry's own keys are
// read. An entry whose tag builds nothing still has its children created.
void UnitySceneLoader::CreateGameObject(const rapidjson::Value& anEntry, GameObject* aParent, const Place& aPlace)
{
	const std::int32_t tagValue = anEntry["tag"].GetInt();
	const SceneObjectTag tag = static_cast<SceneObjectTag>(tagValue);
	// Asked with the plain number, since a document may hold a tag outside the enum.
	const SceneTagReads reads = ReadsOf(tagValue);
	Ptr<GameObject> object;
	if (reads.builds)
	{
		Vector3f rotation;
		Vector3f position;
		ReadVector3(rotation, anEntry["rotation"]);
		ReadVector3(position, anEntry["position"]);
		object = BuildObject(tag, position, rotation);
		if (reads.mesh)
		{
			ReadMeshRenderer(anEntry, object, aPlace);
		}
		else if (tag == SceneObjectTag::WaveRoom && anEntry.HasMember("mesh"))
		{
			Warn(aPlace, "is a wave room, which shows no model: its \"mesh\" is skipped");
		}
		if (reads.colliders)
		{
			ReadColliders(anEntry, object);
			// Placed directly after the reading, so the count includes the colliders that the
			// entry brought.
			WarnOfMissingColliders(tag, *object.Raw(), aPlace);
		}
		ReadOwnKeysBeforeSteps(tag, anEntry, object);
		if (reads.rotationSteps)
		{
			ApplyRotationSteps(anEntry, object, aPlace);
		}
		ReadOwnKeysAfterSteps(tag, anEntry, object, aPlace);
		if (aParent != nullptr)
		{
			// Set last, because ReadColliders compares the world position with the ground and
			// counts on it still being the one from the document.
			object->GetTransform()->SetParent(aParent->GetTransform());
		}
	}
	const rapidjson::Value::ConstMemberIterator children = anEntry.FindMember("children");
	if (children == anEntry.MemberEnd())
	{
		return;
	}
	// Where nothing was built the handle is empty, so the children get no parent at all; they are
	// not passed up to the entry's own parent.
	GameObject* parent = tag == SceneObjectTag::Skipped2 || !reads.builds ? nullptr : object.Raw();
	for (rapidjson::SizeType index = 0; index < children->value.Size(); ++index)
	{
		CreateGameObject(children->value[index], parent, { aPlace.file, aPlace.path + ".children[" + std::to_string(index) + "]" });
	}
}

// Fills the caller's vector and returns that same vector, so a call can stand directly as an
// argument. The value must be an array of at least three numbers; that is not tested here.
Vector3f& UnitySceneLoader::ReadVector3(Vector3f& aVector, const rapidjson::Value& aValue)
{
	aVector = Vector3f(aValue[0].GetFloat(), aValue[1].GetFloat(), aValue[2].GetFloat());
	return aVector;
}

// The presence of "mesh" decides everything: without it the renderer stays as it was built, and
// with it the texture, shader, shadow, colour and scale keys are read as well and have to be
// there.
void UnitySceneLoader::ReadMeshRenderer(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject, const Place& aPlace)
{
	if (!anEntry.HasMember("mesh"))
	{
		return;
	}
	Ptr<MeshRenderer> renderer = anObject->GetComponent<MeshRenderer>();
	if (renderer.Expired())
	{
		Warn(aPlace, "has no model renderer: its \"mesh\" is skipped");
		return;
	}
	const std::string texture = anEntry["texture"].GetString();
	// An entry with an empty texture path gets the default one; the path is widened because the
	// renderer takes wide strings.
	const std::wstring albedo = texture.empty() ? L"Textures/Def.dds" : Vesk::NarrowToWide(texture);
	renderer->SetModel(anEntry["mesh"].GetString(), anEntry["renderShadows"].GetBool(), anEntry["shaderName"].GetString(), albedo,
		L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	const rapidjson::Value& color = anEntry["albedo"];
	renderer->SetColor(CommonUtilities::Color(color[0].GetFloat(), color[1].GetFloat(), color[2].GetFloat(), color[3].GetFloat()));
	Vector3f scale;
	// The scale goes to the renderer and not to the object's transform; ReadColliders takes its
	// sizes straight from the document.
	renderer->SetScale(ReadVector3(scale, anEntry["scale"]));
}

// Adds a collider for each listed box or sphere and gives them their common settings. An entry
// without "colliders" is left as it is.
void UnitySceneLoader::ReadColliders(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject)
{
	const rapidjson::Value::ConstMemberIterator colliders = anEntry.FindMember("colliders");
	if (colliders == anEntry.MemberEnd())
	{
		return;
	}
	// Before parenting, the world position is the document's own "position".
	const bool belowGround = anObject->GetTransform()->GetWorldPosition().y < 0.0f;
	// Taken in document order, which matters for crystals and gates, as they tell their first
	// collider from their second.
	for (const rapidjson::Value& entry : colliders->value.GetArray())
	{
		Ptr<Collider> collider;
		Vector3f vector;
		switch (entry["shape"].GetInt())
		{
		case 0:
		{
			Ptr<BoxCollider> box = anObject->AddComponent<BoxCollider>();
			box->SetSize(ReadVector3(vector, entry["size"]));
			// Cast to the common type, so that the settings after the switch are written once for
			// both shapes.
			collider = box.StaticCast<Collider>();
			break;
		}
		case 1:
		{
			Ptr<SphereCollider> sphere = anObject->AddComponent<SphereCollider>();
			sphere->SetRadius(entry["radius"].GetFloat());
			collider = sphere.StaticCast<Collider>();
			break;
		}
		default:
			// Goes on to the next entry of the loop and not just out of the switch, so the empty
			// handle is never used below.
			continue;
		}
		collider->SetOffset(ReadVector3(vector, entry["offset"]));
		collider->SetTrigger(entry["isTrigger"].GetBool());
		collider->SetStatic(entry["isStatic"].GetBool());
		collider->SetLayer(CollisionLayer::Environment);
		// For an object below height 0 the colliders are still added but switched off; at exactly
		// 0 they stay on.
		if (belowGround)
		{
			collider->SetEnabled(false);
		}
	}
}

// Applies the entry's quarter turns to its colliders, whose offsets and box sizes are changed in
// place. It must therefore run once per object, after ReadColliders; a second call would turn them
// further.
void UnitySceneLoader::ApplyRotationSteps(const rapidjson::Value& anEntry, Ptr<GameObject>& anObject, const Place& aPlace)
{
	const std::int32_t steps = anEntry["rotationSteps"].GetInt();
	// Quarter turns either way or beyond a whole turn mean the same for offsets and sizes alike.
	const std::int32_t quarterTurns = ((steps % 4) + 4) % 4;
	// The remainder takes the sign of the steps, which is why 4 is added before it is taken again:
	// -1 becomes 3, 5 becomes 1 and -4 becomes 0. A number changed in this way is reported but
	// still applied.
	if (quarterTurns != steps)
	{
		Warn(aPlace, "has \"rotationSteps\" " + std::to_string(steps) + ", taken as " + std::to_string(quarterTurns));
	}
	if (quarterTurns == 0)
	{
		// No turn leaves the offsets exactly as they were read, untouched by rounding.
		return;
	}
	// The turn is negative: one step gives minus half of pi, with a cosine of about 0 and a sine
	// of -1.
	const float angle = static_cast<float>(-quarterTurns) * 3.1415927f * 0.5f;
	const float cos = std::cos(angle);
	const float sin = std::sin(angle);
	// After one or three quarter turns a box's X and Z sides have changed places; after two it
	// covers the same extent as before.
	const bool swapSizes = quarterTurns % 2 == 1;
	// Done once per collider type, as the sizes concern boxes alone; for spheres the swap flag has
	// no effect.
	TurnOffsets<BoxCollider>(anObject, cos, sin, swapSizes);
	TurnOffsets<SphereCollider>(anObject, cos, sin, swapSizes);
}
