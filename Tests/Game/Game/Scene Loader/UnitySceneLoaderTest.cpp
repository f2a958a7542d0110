/*
 * These tests write a small JSON scene into a mirrored data folder, have UnitySceneLoader load it,
 * and compare the objects, the Level lists and the text on stderr with what the scene asked for.
 * Entry and Document put the JSON together as text, and the fixture's load helpers write it out,
 * run the loader and return just the objects that this load added. CheckScene is held against
 * LoadScene: a bad scene must fail the first and make the second throw, while a scene with mere
 * warnings passes the check silently and still gets built. All hand-written scenes share the name
 * "Test", so the tests rely on the loader reading the file anew on each load.
 */
#include "ComponentTypes.h"
#include "MirroredFolder.h"
#include "NearVectors.h"
#include "SteppedWorld.h"

#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/BigPortal.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"
#include "Game/Game/Components/Level Objects/HealthUpgrade.h"
#include "Game/Game/Components/Level Objects/Keystone.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Components/Level Objects/Switch.h"
#include "Game/Game/Components/Level Objects/WaveRoom.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// The keys every building tag needs, with its tag and anything else the case adds.
	std::string Entry(const int aTag, const std::string& someMoreKeys = "", const std::string& aPosition = "[1, 2, 3]")
	{
		// The extra keys go last, after a comma that is left out when there are none, since a
		// trailing comma would not be valid JSON. Entry(14) gives {"tag": 14, "rotation": [0, 90,
		// 0], "position": [1, 2, 3]}.
		return R"({"tag": )" + std::to_string(aTag) + R"(, "rotation": [0, 90, 0], "position": )" + aPosition
			+ (someMoreKeys.empty() ? "" : ", " + someMoreKeys) + "}";
	}

	// Wraps entries that the caller has already joined with commas. An empty string gives a valid
	// document with an empty "gameObjects" array, which loads and builds nothing.
	std::string Document(const std::string& someEntries)
	{
		return R"({"gameObjects": [)" + someEntries + "]}";
	}

	// The shape is stored as two corners, so the size is their difference on each axis; where the
	// box sits has no effect on the result.
	Vector3f SizeOf(Ptr<BoxCollider>& aBox)
	{
		return aBox->GetShape().myMax - aBox->GetShape().myMin;
	}
}

// A level in a mirror of the data folder, in the game world with scenes that build nothing, a
// camera to draw models for and the level whose lists the loader fills.
class UnitySceneLoaderTest : public ::testing::Test
{
protected:
	UnitySceneLoaderTest()
	{
		// The level and the camera are made here, before any load, so they fall under the count
		// that Load takes first and never show up among its results.
		Ptr<GameObject> level = GameObjectManager::CreateGameObject("Level", {}, {});
		level->AddComponent<Level>();
		GameObjectManager::CreateGameObject("Camera", {}, {})->AddComponent<Camera>();
	}

	// Writes the scene's two files under one name: the document and, beside it, a grid of zero
	// bytes. A second call with the same name replaces both, which is how one test loads many
	// documents in turn.
	void WriteScene(const std::string& aName, const std::string& aText)
	{
		myData.Replace("Json/Scenes/" + aName + ".json", aText);
		myData.Replace("Json/Scenes/" + aName + " Grid.bin", std::string(40000, '\0'));
	}

	// Everything the load built, in the order it was made, the prefabs' own children included.
	std::vector<Ptr<GameObject>> Load(const std::string& someEntries)
	{
		WriteScene("Test", Document(someEntries));
		// The new objects are told from the old by position alone: whatever stands in the
		// manager's list past this count is taken as built by the load. That holds as long as
		// loading appends to the list and removes nothing from it, so objects of earlier cases may
		// stay in the world.
		const std::size_t before = GameObjectManager::GetGameObjects().size();
		UnitySceneLoader::LoadScene("Test");
		// A named copy keeps both iterators below in the same vector.
		const std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
		return { objects.begin() + static_cast<std::ptrdiff_t>(before), objects.end() };
	}

	// The objects that the load left at the top.
	std::vector<Ptr<GameObject>> LoadRoots(const std::string& someEntries)
	{
		std::vector<Ptr<GameObject>> roots;
		for (Ptr<GameObject>& object : Load(someEntries))
		{
			// An expired parent means that the object hangs under nothing. This drops nested
			// document children as well as the children that a prefab brings along, so a test can
			// count entries instead of objects.
			if (object->GetTransform()->GetParent().Expired())
			{
				roots.push_back(object);
			}
		}
		return roots;
	}

	Ptr<GameObject> LoadOne(const std::string& anEntry)
	{
		std::vector<Ptr<GameObject>> roots = LoadRoots(anEntry);
		// EXPECT is used because the ASSERT macros need a function that returns void. With no root
		// the caller gets an empty pointer, which a test can check with Expired before using it;
		// with several it gets the first, and the test is already marked as failed.
		EXPECT_EQ(roots.size(), 1u);
		return roots.empty() ? Ptr<GameObject>() : roots.front();
	}

	// Copies a real file into the mirror under the path that the loader will ask for, which may
	// differ from the file's own name and place. It is opened as binary so that no byte is
	// translated on the way; a file that cannot be opened is copied as an empty one.
	void Provide(const std::string& aPath, const std::filesystem::path& aFile)
	{
		std::ifstream file(aFile, std::ios::binary);
		myData.Replace(aPath, std::string(std::istreambuf_iterator<char>(file), {}));
	}

	// The folder must be declared before the world: members are built in this order, and the
	// world's settings take the folder's path. They are destroyed in reverse, so the folder
	// outlives the world that uses it.
	MirroredFolder myData{ TARNWICK_DATA_DIR };
	SteppedWorld myWorld{ { .windowSize = { 160, 90 }, .dataFolder = myData.GetPath(), .emptyScenes = true } };
};

// Each tag builds its object, named as the code that finds it expects, with the components its
// prefab gives, at its own position and rotation; the skipped tags and those outside the list build
// nothing.
TEST_F(UnitySceneLoaderTest, BuildsEachTagAsItsPrefab)
{
	// The component names are compared as a whole vector, so their order and their repeats count
	// too: the flying enemy must have two spheres and two boxes, the grounded one two spheres and
	// one box.
	struct Case
	{
		int tag;
		std::string ownKeys;
		std::string name;
		std::vector<std::string> components;
	};
	// The rows without this key, tags 7, 12, 13, 14 and 15, show that those objects load without
	// "rotationSteps"; for a crate, tag 4, a missing one is refused in a later test.
	const std::string steps = R"("rotationSteps": 0)";
	const Case cases[] = {
		{ 0, steps, "", TypesOf<MeshRenderer>() },
		{ 3, steps, "", TypesOf<MeshRenderer>() },
		{ 4, steps, "Crate", TypesOf<MeshRenderer, DamageTint, Crate>() },
		{ 5, steps + R"(, "currencyCrystalStage": 1)", "Currency Crystal", TypesOf<MeshRenderer, DamageTint, CurrencyCrystal>() },
		{ 6, steps + R"(, "portalIndex": 0, "portalTo": "Hub")", "PortalLevel", TypesOf<LevelPortal, MeshRenderer, AudioSource>() },
		{ 7, R"("goID": 1, "enemies": [])", "Spawner", TypesOf<MeshRenderer, Spawner>() },
		{ 8, steps, "PortalBig", TypesOf<MeshRenderer, BigPortal>() },
		{ 9, steps + R"(, "goID": 1)", "Gate", TypesOf<MeshRenderer, Gate>() },
		{ 10, steps + R"(, "gateID": 1)", "Switch", TypesOf<MeshRenderer, DamageTint, Switch>() },
		{ 12, R"("enemyLevel": 1)", "Enemy Flying", TypesOf<EnemyIdleState, EnemyMovingState, EnemyAttackingState, EnemyStunnedState,
			EnemyDeadState, EnemyStateMachine, EnemyStats, Enemy, CharacterPhysics, SphereCollider, SphereCollider, BoxCollider, BoxCollider>() },
		{ 13, R"("enemyLevel": 1)", "Enemy Grounded", TypesOf<EnemyIdleState, EnemyMovingState, EnemyAttackingState, EnemyStunnedState,
			EnemyDeadState, EnemyStateMachine, EnemyStats, Enemy, CharacterPhysics, SphereCollider, SphereCollider, BoxCollider>() },
		{ 14, "", "Health Upgrade", TypesOf<MeshRenderer, HealthUpgrade>() },
		{ 15, R"("spawners": [], "gates": [])", "Wave Room", TypesOf<WaveRoom>() },
		{ 16, steps, "HealingStation", TypesOf<HealingStation, MeshRenderer>() },
		{ 17, steps, "Keystone", TypesOf<MeshRenderer, Keystone, ParticleSystem>() },
		{ 18, steps, "Currency Gate", TypesOf<MeshRenderer, Gate, DamageTint, CurrencyGate>() },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.tag);
		// Earlier cases' objects are still in the world here. LoadOne sees just the new root, so
		// the cases do not disturb each other.
		Ptr<GameObject> object = LoadOne(Entry(testCase.tag, testCase.ownKeys));
		// Stops the test at once when nothing was built, since the lines below reach through the
		// pointer.
		ASSERT_FALSE(object.Expired());
		EXPECT_EQ(object->GetName(), testCase.name);
		EXPECT_EQ(ComponentTypes(*object.Raw()), testCase.components);
		EXPECT_EQ(object->GetTransform()->GetLocalPosition(), Vector3f(1.0f, 2.0f, 3.0f));
		EXPECT_EQ(object->GetTransform()->GetLocalRotation(), Vector3f(0.0f, 90.0f, 0.0f));
		EXPECT_TRUE(object->GetTransform()->GetParent().Expired());
	}
	for (const int tag : { 1, 2, 11, 19, -1 })
	{
		SCOPED_TRACE(tag);
		// The entry has a tag and nothing else. LoadScene throws on a refused document, so an
		// empty result also shows that an entry that builds nothing needs neither a position nor a
		// rotation.
		EXPECT_TRUE(Load(R"({"tag": )" + std::to_string(tag) + "}").empty());
	}
}

// The model is drawn with the document's shader, colour and scale, and with the default texture
// when the document names none; a wave room, which shows nothing, skips its mesh with a warning.
TEST_F(UnitySceneLoaderTest, GivesTheRendererTheMeshKeys)
{
	// The model is a test file placed under a name inside the mirror, so that the "mesh" key below
	// can name it like any other model of the data folder.
	Provide("Models/Test/box.fbx", TARNWICK_TEST_DATA "/Platform/Fbx/Data/static_textured.fbx");
	myData.Replace("Textures/Test.dds", "");
	// The text ends right after "texture": so that each case can supply the value. The case
	// strings therefore carry their own JSON quotes, and the first one is an empty JSON string,
	// not a missing key.
	const std::string mesh = R"("mesh": "Models/Test/box.fbx", "shaderName": "Textured", "renderShadows": true,
		"albedo": [0.5, 0.25, 1, 0.75], "scale": [2, 3, 4], "rotationSteps": 0, "texture": )";
	struct Case
	{
		std::string texture;
		std::string drawnTexture;
	};
	const Case cases[] = { { R"("")", "Textures/Def.dds" }, { R"("Textures/T_StoneFloor_C.dds")", "Textures/T_StoneFloor_C.dds" } };
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.texture);
		Ptr<GameObject> object = LoadOne(Entry(0, mesh + testCase.texture));
		// The object is drawn only when the world steps, so the render buffer is read after this
		// call.
		myWorld.Step();
		ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
		// This refers into the render buffer itself, so it is read in full before the next step
		// below.
		const Vesk::ModelInstance& drawn = RenderBuffer::GetModels().front().myInstance;
		EXPECT_EQ(drawn.GetShaderName(), "Textured");
		// The albedo was written as [0.5, 0.25, 1, 0.75]. Green and alpha are the second and
		// fourth numbers, so a swapped channel order would show in one of these two checks.
		EXPECT_EQ(drawn.GetColor().g, 0.25f);
		EXPECT_EQ(drawn.GetColor().a, 0.75f);
		EXPECT_EQ(drawn.GetTransform().GetScale(), Vector3f(2.0f, 3.0f, 4.0f));
		const std::wstring albedo = drawn.GetTextures().GetSlot(0)[0]->myName;
		// The texture's name is a wide string, so the expected path is widened character by
		// character, which is enough for the plain ASCII paths used here. Only the ending is
		// compared, so the name may begin with a folder.
		const std::wstring expected(testCase.drawnTexture.begin(), testCase.drawnTexture.end());
		EXPECT_TRUE(albedo.ends_with(expected)) << std::string(albedo.begin(), albedo.end());
		// The object has to be gone from the render buffer before the next case, which expects
		// exactly one model; the step after Destroy lets the world take it out.
		object->Destroy();
		myWorld.Step();
	}

	// The test library keeps one capture of stderr at a time, so each start must be matched by
	// GetCapturedStderr before the next one.
	testing::internal::CaptureStderr();
	// The entry names a mesh but no texture, which is refused for a crate in a later test. For a
	// wave room the mesh is skipped, so the missing texture does not matter and the room is built.
	Ptr<GameObject> room = LoadOne(Entry(15, R"("spawners": [], "gates": [], "mesh": "Models/Test/box.fbx")"));
	const std::string report = testing::internal::GetCapturedStderr();
	EXPECT_EQ(report, "Json/Scenes/Test.json: \"gameObjects[0]\" is a wave room, which shows no model: its \"mesh\" is skipped\n");
	EXPECT_FALSE(room.Expired());
}

// Boxes and spheres take the document's size, offset and flags on the Environment layer, other
// shapes are skipped; an object placed below 0 gets its colliders switched off, and the tags that
// take no colliders ignore them.
TEST_F(UnitySceneLoaderTest, AddsTheDocumentsCollidersOnTheEnvironmentLayer)
{
	// Shape 0 is a box and shape 1 a sphere. The entry with shape 2 stands between them with no
	// offset and no flags: it must be skipped without being checked for them, and the sphere after
	// it must still be built.
	const std::string colliders = R"("rotationSteps": 0, "colliders": [
		{"shape": 0, "size": [2, 4, 6], "offset": [1, 0, -1], "isTrigger": true, "isStatic": false},
		{"shape": 2, "radius": 5},
		{"shape": 1, "radius": 7, "offset": [0, 3, 0], "isTrigger": false, "isStatic": true}])";
	struct Case
	{
		float y;
		bool enabled;
	};
	// The three heights fix the edge of the rule: 0 itself still leaves the colliders on, -0.5
	// turns them off. The colliders are built with the same values either way; only their enabled
	// state differs.
	for (const Case testCase : { Case{ 0.0f, true }, Case{ -0.5f, false }, Case{ 10.0f, true } })
	{
		SCOPED_TRACE(testCase.y);
		Ptr<GameObject> object = LoadOne(Entry(4, colliders, "[0, " + std::to_string(testCase.y) + ", 0]"));
		std::vector<Ptr<BoxCollider>> boxes = object->GetComponents<BoxCollider>();
		std::vector<Ptr<SphereCollider>> spheres = object->GetComponents<SphereCollider>();
		// A crate's prefab has no colliders of its own, so one box and one sphere means that
		// exactly the document's two usable entries were added.
		ASSERT_EQ(boxes.size(), 1u);
		ASSERT_EQ(spheres.size(), 1u);
		EXPECT_EQ(SizeOf(boxes[0]), Vector3f(2.0f, 4.0f, 6.0f));
		EXPECT_EQ(boxes[0]->GetOffset(), Vector3f(1.0f, 0.0f, -1.0f));
		EXPECT_TRUE(boxes[0]->IsTrigger());
		EXPECT_FALSE(boxes[0]->IsStatic());
		EXPECT_EQ(spheres[0]->GetShape().myRadius, 7.0f);
		EXPECT_EQ(spheres[0]->GetOffset(), Vector3f(0.0f, 3.0f, 0.0f));
		EXPECT_FALSE(spheres[0]->IsTrigger());
		EXPECT_TRUE(spheres[0]->IsStatic());
		// The casts give both pointers the same type, which a braced list in a range-for needs.
		for (Collider* collider : { static_cast<Collider*>(boxes[0].Raw()), static_cast<Collider*>(spheres[0].Raw()) })
		{
			EXPECT_EQ(collider->GetLayer(), CollisionLayer::Environment);
			EXPECT_EQ(collider->IsEnabled(), testCase.enabled);
		}
	}

	const std::string ignored = R"("colliders": [{"shape": 0, "size": [2, 4, 6], "offset": [0, 0, 0], "isTrigger": true, "isStatic": true}])";
	// The enemy's entry also has a mesh with no texture and must still load, so an enemy takes no
	// notice of that key either.
	for (const std::string& entry : { Entry(7, R"("goID": 1, "enemies": [], )" + ignored), Entry(14, ignored),
			 Entry(12, R"("enemyLevel": 1, "rotationSteps": 1, "mesh": "Models/Test/box.fbx", )" + ignored) })
	{
		SCOPED_TRACE(entry);
		Ptr<GameObject> object = LoadOne(entry);
		// An enemy keeps only the colliders of its prefab.
		for (Ptr<Collider>& collider : object->GetComponents<Collider>())
		{
			// The layer is what marks a collider as coming from the document. The spawner and the
			// health upgrade have none in their prefabs, so for them this loop should find nothing
			// to visit.
			EXPECT_NE(collider->GetLayer(), CollisionLayer::Environment);
		}
	}
}

// Quarter turns move the offsets of every collider about the object's origin and swap a box's
// width and depth; any number of steps counts modulo a whole turn, for offsets and sizes alike.
TEST_F(UnitySceneLoaderTest, TurnsCollidersByTheRotationSteps)
{
	// A step turns an offset from (x, y, z) to (z, y, -x): (10, 1, 0) goes to (0, 1, -10), then
	// (-10, 1, 0), then (0, 1, 10). An odd number of steps swaps the box's 2 and 6, an even number
	// leaves them. 5 steps count as 1, and -1 counts as 3.
	struct Case
	{
		int steps;
		Vector3f offset;
		Vector3f size;
	};
	const Case cases[] = {
		{ 0, { 10.0f, 1.0f, 0.0f }, { 2.0f, 4.0f, 6.0f } },
		{ 1, { 0.0f, 1.0f, -10.0f }, { 6.0f, 4.0f, 2.0f } },
		{ 2, { -10.0f, 1.0f, 0.0f }, { 2.0f, 4.0f, 6.0f } },
		{ 3, { 0.0f, 1.0f, 10.0f }, { 6.0f, 4.0f, 2.0f } },
		{ 5, { 0.0f, 1.0f, -10.0f }, { 6.0f, 4.0f, 2.0f } },
		{ -1, { 0.0f, 1.0f, 10.0f }, { 6.0f, 4.0f, 2.0f } },
	};
	// The box and the sphere share one offset, so a single expected offset per case serves both.
	// Neither has its centre on the turning axis, otherwise a turn would leave no trace.
	const std::string colliders = R"("colliders": [
		{"shape": 0, "size": [2, 4, 6], "offset": [10, 1, 0], "isTrigger": false, "isStatic": true},
		{"shape": 1, "radius": 3, "offset": [10, 1, 0], "isTrigger": false, "isStatic": true}])";
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.steps);
		testing::internal::CaptureStderr();
		// Entry also gives the object a rotation of 90 degrees about y. With 0 steps the offset is
		// still expected unchanged, so the steps alone turn the colliders, not the object's own
		// rotation.
		Ptr<GameObject> object = LoadOne(Entry(0, colliders + R"(, "rotationSteps": )" + std::to_string(testCase.steps)));
		const std::string report = testing::internal::GetCapturedStderr();
		// Steps outside 0 to 3 are accepted but must leave a warning, while those inside must
		// leave none. The comparison of two booleans covers both directions.
		EXPECT_EQ(report.empty(), testCase.steps >= 0 && testCase.steps <= 3) << report;
		Ptr<BoxCollider> box = object->GetComponent<BoxCollider>();
		// Compared with a tolerance because a turn computed in floats need not land exactly on 0
		// or 10.
		ExpectNear(box->GetOffset(), testCase.offset);
		ExpectNear(SizeOf(box), testCase.size);
		ExpectNear(object->GetComponent<SphereCollider>()->GetOffset(), testCase.offset);
	}

	// The steps key is present but must have no effect here, so the offset is expected exactly as
	// written.
	Ptr<GameObject> room = LoadOne(Entry(15, colliders + R"(, "spawners": [], "gates": [], "rotationSteps": 1)"));
	EXPECT_EQ(room->GetComponent<BoxCollider>()->GetOffset(), Vector3f(10.0f, 1.0f, 0.0f)) << "a wave room takes no steps";
}

// The objects' own keys reach their components, and the level lists its portals, gates and
// spawners in document order, children included.
TEST_F(UnitySceneLoaderTest, GivesEachObjectItsOwnKeysAndListsThemInTheLevel)
{
	// The entry with tag 1 builds nothing, so its three children rise to the top and fill places 3
	// to 5 of the result. With the eight other entries that makes 11 roots, and the switch,
	// crystal, two enemies and wave room stand at 6 to 10, which the indices below depend on.
	std::vector<Ptr<GameObject>> built = LoadRoots(
		Entry(6, R"("rotationSteps": 0, "portalIndex": 2, "portalTo": "Level 3")") + ","
		+ Entry(9, R"("rotationSteps": 0, "goID": 40)") + ","
		+ Entry(7, R"("goID": 7, "enemies": [{"level": 2, "type": 0}, {"level": 3, "type": 1}])") + ","
		+ Entry(1, R"("children": [)" + Entry(6, R"("rotationSteps": 0, "portalIndex": 0, "portalTo": "Hub")") + ","
			+ Entry(9, R"("rotationSteps": 0, "goID": -5)") + "," + Entry(7, R"("goID": 8, "enemies": [])") + "]")
		+ "," + Entry(10, R"("rotationSteps": 0, "gateID": 40)") + ","
		+ Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 2)") + ","
		+ Entry(12, R"("enemyLevel": 3)") + "," + Entry(13, R"("enemyLevel": 1)") + ","
		+ Entry(15, R"("spawners": [7, 8], "gates": [40, -5, 40])"));
	ASSERT_EQ(built.size(), 11u);

	std::vector<std::string> portals;
	for (Ptr<LevelPortal>& portal : Level::GetPortals())
	{
		portals.push_back(portal->GetDestination() + " " + std::to_string(portal->GetIndex()));
	}
	// Each string is the destination, a space and the index, so "Level 3 2" is portal 2 to "Level
	// 3". The second portal comes from a child, which shows that children are listed in their
	// place in the document.
	EXPECT_EQ(portals, (std::vector<std::string>{ "Level 3 2", "Hub 0" }));
	std::vector<std::uint32_t> gates;
	for (Ptr<Gate>& gate : Level::GetGates())
	{
		gates.push_back(gate->GetId());
	}
	// Ids are kept as unsigned 32-bit numbers, so a "goID" of -5 becomes 4294967291. The
	// conversion is the same for gates and for the wave room's list below, so a negative id still
	// matches itself.
	EXPECT_EQ(gates, (std::vector<std::uint32_t>{ 40, static_cast<std::uint32_t>(-5) }));
	ASSERT_EQ(Level::GetSpawners().size(), 2u);
	EXPECT_EQ(Level::GetSpawners()[0]->GetId(), 7u);
	EXPECT_EQ(Level::GetSpawners()[1]->GetId(), 8u);
	// Entry 0 is the spawner with id 7, whose two enemies differ in both level and type, so a
	// swapped key or order would be noticed.
	const std::vector<SpawnEntry>& enemies = Level::GetSpawners()[0]->GetEntries();
	ASSERT_EQ(enemies.size(), 2u);
	EXPECT_EQ(enemies[0].level, 2u);
	EXPECT_EQ(enemies[0].type, 0u);
	EXPECT_EQ(enemies[1].level, 3u);
	EXPECT_EQ(enemies[1].type, 1u);

	EXPECT_EQ(built[6]->GetComponent<Switch>()->GetGateId(), 40u);
	EXPECT_EQ(built[7]->GetComponent<CurrencyCrystal>()->GetStage(), 2);
	// The tunings' health plus 100 a level.
	EXPECT_EQ(built[8]->GetComponent<EnemyStats>()->GetBlackboard().Get<int>(EnemyStat::MaxHealth), 200 + 300);
	EXPECT_EQ(built[9]->GetComponent<EnemyStats>()->GetBlackboard().Get<int>(EnemyStat::MaxHealth), 300 + 100);
	Ptr<WaveRoom> room = built[10]->GetComponent<WaveRoom>();
	EXPECT_EQ(room->GetSpawnerIds(), (std::vector<std::uint32_t>{ 7, 8 }));
	// The repeated 40 is kept: the room stores the ids as written, without removing duplicates.
	EXPECT_EQ(room->GetGateIds(), (std::vector<std::uint32_t>{ 40, static_cast<std::uint32_t>(-5), 40 }));
}

// What the objects need to work as drawn but the loader can build without is reported, once, in
// the form of the loader's other warnings: a crystal stage past the three it has (taken as the
// nearest), a crystal without its two colliders, a gate without one, and a switch's or wave room's
// gate or spawner id that no gate or spawner of the level carries, wherever in the document either
// stands.
TEST_F(UnitySceneLoaderTest, WarnsOfObjectsThatWouldNotWorkAsDrawn)
{
	const std::string box = R"({"shape": 0, "size": [1, 1, 1], "offset": [0, 0, 0], "isTrigger": false, "isStatic": true})";
	// The same box twice is enough for a crystal, since the warning goes by the number of
	// colliders and not by their shape or place.
	const std::string two = R"("colliders": [)" + box + "," + box + "]";
	const std::string one = R"("colliders": [)" + box + "]";
	const std::string file = "Json/Scenes/Test.json: ";
	// An empty report means that the load must stay silent. Otherwise the whole text is compared,
	// so the order of the warnings and the absence of any further one are checked as well.
	struct Case
	{
		std::string entries;
		std::string report;
	};
	// Colliders of a skipped shape do not count, so a gate with just shape 2 is reported. Ids are
	// matched by kind: 4 in "gates" is reported although a spawner has it. In the case with two
	// wave rooms, "gates": [3, 4, 4] gives one warning for 4, and the child room's own 4 and 8
	// give none, having been reported at the first room; its 9 is new. Places follow the document,
	// even below an entry that builds nothing.
	const Case cases[] = {
		{ Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 2, )" + two), "" },
		{ Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 5, )" + two), file + "\"gameObjects[0]\" has \"currencyCrystalStage\" 5, taken as 2\n" },
		{ Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": -1, )" + two), file + "\"gameObjects[0]\" has \"currencyCrystalStage\" -1, taken as 0\n" },
		{ Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 0, )" + one),
			file + "\"gameObjects[0]\" is a currency crystal with 1 collider: it needs two, one that goes as it cracks and one as it breaks\n" },
		{ Entry(1, R"("children": [)" + Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 0)") + "]"),
			file + "\"gameObjects[0].children[0]\" is a currency crystal with 0 colliders: it needs two, one that goes as it cracks and one as it breaks\n" },
		{ Entry(9, R"("rotationSteps": 0, "goID": 1, )" + one) + "," + Entry(18, R"("rotationSteps": 0, )" + one), "" },
		{ Entry(9, R"("rotationSteps": 0, "goID": 1)") + "," + Entry(18, R"("rotationSteps": 0, "colliders": [{"shape": 2}])"),
			file + "\"gameObjects[0]\" is a gate without a collider: it blocks nothing while closed\n" + file
				+ "\"gameObjects[1]\" is a gate without a collider: it blocks nothing while closed\n" },
		{ Entry(15, R"("spawners": [4], "gates": [3, 3])") + "," + Entry(1, R"("children": [)" + Entry(9, R"("rotationSteps": 0, "goID": 3, )" + one)
			+ "," + Entry(7, R"("goID": 4, "enemies": [])") + "]"), "" },
		{ Entry(9, R"("rotationSteps": 0, "goID": 3, )" + one) + "," + Entry(7, R"("goID": 4, "enemies": [])") + ","
			+ Entry(15, R"("spawners": [4, 3, 8], "gates": [3, 4, 4])") + "," + Entry(2, R"("children": [)"
				+ Entry(15, R"("spawners": [8, 9], "gates": [4])") + "]"),
			file + "\"gameObjects[2]\" has 4 in \"gates\", which names no gate of Test\n"
				+ file + "\"gameObjects[2]\" has 3 in \"spawners\", which names no spawner of Test\n"
				+ file + "\"gameObjects[2]\" has 8 in \"spawners\", which names no spawner of Test\n"
				+ file + "\"gameObjects[3].children[0]\" has 9 in \"spawners\", which names no spawner of Test\n" },
		{ Entry(10, R"("rotationSteps": 0, "gateID": 3, )" + one) + "," + Entry(10, R"("rotationSteps": 0, "gateID": 4, )" + one) + ","
			+ Entry(9, R"("rotationSteps": 0, "goID": 3, )" + one) + "," + Entry(7, R"("goID": 4, "enemies": [])"),
			file + "\"gameObjects[1]\" has 4 in \"gateID\", which names no gate of Test\n" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.entries);
		// The scene is written here as well because CheckScene runs before Load writes it.
		WriteScene("Test", Document(testCase.entries));
		testing::internal::CaptureStderr();
		EXPECT_TRUE(UnitySceneLoader::CheckScene("Test"));
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the check before a level change stays quiet";
		testing::internal::CaptureStderr();
		const std::vector<Ptr<GameObject>> built = Load(testCase.entries);
		EXPECT_EQ(testing::internal::GetCapturedStderr(), testCase.report);
		EXPECT_FALSE(built.empty()) << "the level is built all the same";
	}

	// The cases above compare the warning text; these check that the component really received the
	// replaced stage: 5 becomes 2, -1 becomes 0, and 1 is left alone.
	struct Stage
	{
		int authored;
		int taken;
	};
	for (const Stage stage : { Stage{ 5, 2 }, Stage{ -1, 0 }, Stage{ 1, 1 } })
	{
		testing::internal::CaptureStderr();
		Ptr<GameObject> crystal = LoadOne(Entry(5, two + R"(, "rotationSteps": 0, "currencyCrystalStage": )" + std::to_string(stage.authored)));
		// Ends the capture and drops its text, which keeps the expected warnings out of the test's
		// own output.
		testing::internal::GetCapturedStderr();
		EXPECT_EQ(crystal->GetComponent<CurrencyCrystal>()->GetStage(), stage.taken) << stage.authored;
	}
}

// Children hang under the object their entry built; the colliders' below-0 test reads a child's own
// position, not its place in the world. Entries that build nothing leave their children at the top.
TEST_F(UnitySceneLoaderTest, BuildsChildrenUnderTheirParentOrAtTheTop)
{
	const std::string collider = R"("colliders": [{"shape": 0, "size": [1, 1, 1], "offset": [0, 0, 0], "isTrigger": false, "isStatic": true}])";
	// The parent stands at y 500 and the crate at -10 relative to it, so the crate is at 490 in
	// the world yet has a negative height of its own. The two readings of the below-0 rule give
	// opposite results here.
	std::vector<Ptr<GameObject>> nested = Load(Entry(0, R"("rotationSteps": 0, "children": [)"
		+ Entry(4, R"("rotationSteps": 0, )" + collider, "[5, -10, 0]") + "]", "[100, 500, 0]"));
	// Load is used instead of LoadRoots because the child is wanted too. The parent is made before
	// its child, so it comes first.
	ASSERT_EQ(nested.size(), 2u);
	Ptr<GameObject> crate = nested[1];
	EXPECT_EQ(crate->GetName(), "Crate");
	EXPECT_EQ(crate->GetTransform()->GetParent().Raw(), nested[0]->GetTransform().Raw());
	// The parent turns its child a quarter turn.
	ExpectNear(crate->GetTransform()->GetWorldPosition(), { 100.0f, 490.0f, -5.0f });
	EXPECT_FALSE(crate->GetComponent<BoxCollider>()->IsEnabled());

	// Each parent entry has just a tag and children, with no position to pass on, so the
	// children's world positions must equal the ones they were written with.
	for (const int tag : { 2, 1, 42 })
	{
		SCOPED_TRACE(tag);
		std::vector<Ptr<GameObject>> children = Load(R"({"tag": )" + std::to_string(tag) + R"(, "children": [)"
			+ Entry(4, R"("rotationSteps": 0)", "[1, 2, 3]") + "," + Entry(4, R"("rotationSteps": 0)", "[4, 5, 6]") + ","
			+ Entry(4, R"("rotationSteps": 0)", "[7, 8, 9]") + "]}");
		ASSERT_EQ(children.size(), 3u);
		for (std::size_t index = 0; index < children.size(); ++index)
		{
			EXPECT_TRUE(children[index]->GetTransform()->GetParent().Expired());
			// The children were written at [1, 2, 3], [4, 5, 6] and [7, 8, 9], so index 2 gives a
			// first coordinate of 7. This also checks that they were built in document order.
			const float first = 1.0f + 3.0f * static_cast<float>(index);
			EXPECT_EQ(children[index]->GetTransform()->GetWorldPosition(), Vector3f(first, first + 1.0f, first + 2.0f));
		}
	}
}

// The document is dropped after each load: a level edited between two loads is built as it now is.
TEST_F(UnitySceneLoaderTest, ReadsTheFileAgainOnTheNextLoad)
{
	// All three loads use the same scene name. Had the first document been kept, the second load
	// would give a crate again, and the third, an empty list, would not come out empty.
	EXPECT_EQ(LoadOne(Entry(4, R"("rotationSteps": 0)"))->GetName(), "Crate");
	EXPECT_EQ(LoadOne(Entry(17, R"("rotationSteps": 0)"))->GetName(), "Keystone");
	EXPECT_TRUE(Load("").empty());
}

// A document that the loader cannot build is refused whole, before anything of it is made, with one
// message that names the file, the place and what was expected there.
TEST_F(UnitySceneLoaderTest, RefusesABadDocumentWholeWithOneMessage)
{
	struct Case
	{
		std::string text;
		std::string message;
	};
	// A valid crate followed by a comma. Placed in front of a bad entry, it moves that entry to
	// index 1 and gives the loader something it could have built, so an unchanged object count
	// shows that the whole document was checked first.
	const std::string good = Entry(4, R"("rotationSteps": 0)") + ",";
	const std::string box = R"({"shape": 0, "size": [1, 1, 1], "offset": [0, 0, 0], "isTrigger": false, "isStatic": true})";
	const std::string mesh = R"("rotationSteps": 0, "mesh": "m.fbx", "texture": "", "shaderName": "Textured", "renderShadows": true, "albedo": [1, 1, 1, 1], "scale": [1, 1, 1])";
	// Messages are matched as parts of the report, so several stop before the end of the sentence.
	// Some values sit right on a limit: 2147483648 is one past the largest int, 4.0 is refused
	// because a whole number may not be written with a fraction, and 1e39 is beyond a 32-bit
	// float. The last case puts the mistake two levels below an entry that builds nothing, so its
	// children are checked all the same.
	const Case cases[] = {
		{ "{\"gameObjects\": [", "is not valid JSON" },
		{ "[]", "Json/Scenes/Test.json: the document must be an object, but is an array of 0 items" },
		{ "{}", "Json/Scenes/Test.json: \"gameObjects\" must be present" },
		{ R"({"gameObjects": {}})", "Json/Scenes/Test.json: \"gameObjects\" must be an array, but is an object" },
		{ Document(good + "5"), "Json/Scenes/Test.json: \"gameObjects[1]\" must be an object, but is 5" },
		{ Document(good + R"({"tag": 4.0})"), "\"gameObjects[1].tag\" must be a whole number from -2147483648 to 2147483647, but is 4.0" },
		{ Document(good + R"({"tag": 2147483648})"), "\"gameObjects[1].tag\" must be a whole number from -2147483648 to 2147483647, but is 2147483648" },
		{ Document(good + Entry(4, R"("rotationSteps": 0)", "[1, 2]")), "\"gameObjects[1].position\" must be an array of at least 3 numbers, but is an array of 2 items" },
		{ Document(good + Entry(4, R"("rotationSteps": 0)", R"([1, 2, "3"])")), "\"gameObjects[1].position[2]\" must be a number within a 32-bit float's range, but is \"3\"" },
		{ Document(good + Entry(4, R"("rotationSteps": 0)", "[1, 2, 1e39]")), "\"gameObjects[1].position[2]\" must be a number within a 32-bit float's range" },
		{ Document(good + Entry(4)), "\"gameObjects[1].rotationSteps\" must be present" },
		{ Document(good + Entry(4, R"("rotationSteps": 0.5)")), "\"gameObjects[1].rotationSteps\" must be a whole number" },
		{ Document(good + Entry(4, R"("rotationSteps": 0, "mesh": "m.fbx")")), "\"gameObjects[1].texture\" must be present with \"mesh\"" },
		{ Document(good + Entry(4, std::string(mesh).replace(mesh.find("\"Textured\""), 10, "\"Shiny\""))), "\"gameObjects[1].shaderName\" must be one of \"\", \"Textured\"" },
		{ Document(good + Entry(4, std::string(mesh).replace(mesh.find("[1, 1, 1, 1]"), 12, "[1, 1, 1]"))), "\"gameObjects[1].albedo\" must be an array of at least 4 numbers" },
		{ Document(good + Entry(6, R"("rotationSteps": 0, "portalIndex": 0)")), "\"gameObjects[1].portalTo\" must be present" },
		{ Document(good + Entry(6, R"("rotationSteps": 0, "portalIndex": -1, "portalTo": "Hub")")), "\"gameObjects[1].portalIndex\" must be a whole number from 0" },
		{ Document(good + Entry(5, R"("rotationSteps": 0, "currencyCrystalStage": 1.5)")), "\"gameObjects[1].currencyCrystalStage\" must be a whole number" },
		{ Document(good + Entry(12, R"("enemyLevel": -1)")), "\"gameObjects[1].enemyLevel\" must be a whole number from 0 to 2147483647, but is -1" },
		{ Document(good + Entry(13, R"("enemyLevel": -3)")), "\"gameObjects[1].enemyLevel\" must be a whole number from 0" },
		{ Document(good + Entry(7, R"("goID": 1, "enemies": [{"level": 0, "type": 1}, {"level": -1, "type": 0}])")),
			"\"gameObjects[1].enemies[1].level\" must be a whole number from 0 to 2147483647, but is -1" },
		{ Document(good + Entry(7, R"("goID": 1, "enemies": [{"level": 1}])")), "\"gameObjects[1].enemies[0].type\" must be present" },
		{ Document(good + Entry(15, R"("spawners": [1])")), "\"gameObjects[1].gates\" must be present" },
		{ Document(good + Entry(12, "")), "\"gameObjects[1].enemyLevel\" must be present" },
		{ Document(good + Entry(4, R"("rotationSteps": 0, "colliders": [)" + box + R"(, {"shape": 1, "radius": 1, "offset": [0, 0, 0], "isTrigger": 1, "isStatic": true}])")),
			"\"gameObjects[1].colliders[1].isTrigger\" must be true or false, but is 1" },
		{ Document(good + Entry(4, R"("rotationSteps": 0, "colliders": [{"shape": 0, "offset": [0, 0, 0]}])")), "\"gameObjects[1].colliders[0].size\" must be present" },
		{ Document(good + Entry(4, R"("rotationSteps": 0, "colliders": [{"size": 1}])")), "\"gameObjects[1].colliders[0].shape\" must be present" },
		{ Document(good + Entry(4, R"("rotationSteps": 0, "children": {})")), "\"gameObjects[1].children\" must be an array, but is an object" },
		{ Document(good + R"({"tag": 2, "children": [)" + good + Entry(0, R"("rotationSteps": 0, "children": [{"tag": 9}])") + "]}"),
			"\"gameObjects[1].children[1].children[0].rotation\" must be present" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.text);
		WriteScene("Test", testCase.text);
		testing::internal::CaptureStderr();
		EXPECT_FALSE(UnitySceneLoader::CheckScene("Test"));
		const std::string report = testing::internal::GetCapturedStderr();
		EXPECT_NE(report.find(testCase.message), std::string::npos) << report;
		// When the first and last places of the file's name coincide, it does not occur twice,
		// which is how a second message would show.
		EXPECT_EQ(report.find("Json/Scenes/Test.json"), report.rfind("Json/Scenes/Test.json")) << "one message: " << report;

		// Objects of the fixture are already there, so the count is compared with itself and not
		// with zero.
		const std::size_t before = GameObjectManager::GetGameObjects().size();
		EXPECT_THROW(UnitySceneLoader::LoadScene("Test"), JsonParser::DocumentError);
		EXPECT_EQ(GameObjectManager::GetGameObjects().size(), before);
		EXPECT_TRUE(Level::GetPortals().empty());
	}

	// No scene called "Missing" was ever written, so this covers the file that is absent, not the
	// one that is malformed: the check reports it and returns false, and the load throws the same
	// error type as for a bad document.
	testing::internal::CaptureStderr();
	EXPECT_FALSE(UnitySceneLoader::CheckScene("Missing"));
	const std::string report = testing::internal::GetCapturedStderr();
	EXPECT_NE(report.find("Json/Scenes/Missing.json\") was not found"), std::string::npos) << report;
	EXPECT_THROW(UnitySceneLoader::LoadScene("Missing"), JsonParser::DocumentError);

	// After all the refusals, a good document under the same name passes: the check keeps nothing
	// from an earlier failure, and the crate used in front of each bad entry was not what got them
	// refused.
	WriteScene("Test", Document(good + Entry(6, R"("rotationSteps": 0, "portalIndex": 0, "portalTo": "Hub")")));
	EXPECT_TRUE(UnitySceneLoader::CheckScene("Test"));
}

// Every level the game ships, and the tests' own, passes the check and is built without a warning,
// its first portal leading home or, from the hub, to the first level.
TEST_F(UnitySceneLoaderTest, BuildsTheShippedLevelsWithoutAWarning)
{
	// Both folders are copied from their real place into the mirror's scene folder, so the tests'
	// own levels are found at the same path as the shipped ones.
	for (const std::filesystem::path folder : { TARNWICK_DATA_DIR "/Json/Scenes", TARNWICK_TEST_DATA "/Data/Levels" })
	{
		for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder))
		{
			if (file.path().extension() != ".json")
			{
				// The folder may hold other files, such as the grids, which are copied together
				// with their document below.
				continue;
			}
			const std::string name = file.path().stem().string();
			SCOPED_TRACE(name);
			Provide("Json/Scenes/" + name + ".json", file.path());
			Provide("Json/Scenes/" + name + " Grid.bin", folder / (name + " Grid.bin"));
			// One capture spans the check and the load, so neither may print anything.
			testing::internal::CaptureStderr();
			EXPECT_TRUE(UnitySceneLoader::CheckScene(name));
			UnitySceneLoader::LoadScene(name);
			EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
			// Stops here when there is no portal, since front() on an empty vector is undefined.
			ASSERT_FALSE(Level::GetPortals().empty());
			EXPECT_EQ(Level::GetPortals().front()->GetIndex(), 0u);
			EXPECT_EQ(Level::GetPortals().front()->GetDestination(), name == "Hub" ? "Level 1" : "Hub");
			// The lists belong to the level and not to the scene just loaded. Without clearing
			// them, front() in the next round would still be the first portal of an earlier level,
			// and its destination would be compared with the wrong name.
			Level::GetPortals().clear();
			Level::GetGates().clear();
			Level::GetSpawners().clear();
		}
	}
}
