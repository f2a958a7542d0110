#include "EngineFixture.h"
#include "ObjectModelFixture.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "EmptyScene.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/Other/JsonParser.h"

#include <algorithm>
#include <optional>

namespace
{
	// Where an entry stands in the log; the log's end when it is not there.
	std::ptrdiff_t PositionOf(const Log& aLog, const std::string& anEntry)
	{
		return std::find(aLog.begin(), aLog.end(), anEntry) - aLog.begin();
	}
}

// One logic frame: the pending scene change first, then the objects (Start, Update), then the
// destroy sweep, and the render pass last, so that an object destroyed during the update writes no
// draw record; the overlay counts what is left.
TEST(GameWorld, ALogicFrameChangesTheSceneUpdatesSweepsAndRendersInThatOrder)
{
	CallbackLog::Reset();
	Debugger debugger;
	RenderBuffer renderBuffer;
	GameWorld world;
	SceneManager::GetInstance()->Init(MakeEmptyScenes());
	debugger.CycleOverlayLevel();

	Ptr<GameObject> keeper = GameObjectManager::CreateGameObject("Keeper", {}, {});
	Ptr<GameObject> temporary = GameObjectManager::CreateGameObject("Temporary", {}, {});
	for (GameObject* object : { keeper.Raw(), temporary.Raw() })
	{
		object->SetDestroyOnSceneChange(false);
		object->AddComponent<Recorder>();
	}
	CallbackLog::Hooks()["Update Keeper"] = [&temporary](Component&) { temporary->Destroy(); };
	SceneManager::LoadScene("Preroll");
	CallbackLog::Take();

	world.Update();
	const Log log = CallbackLog::Take();
	const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(log.size());
	const std::ptrdiff_t sceneLoaded = PositionOf(log, "OnSceneLoaded Keeper");
	const std::ptrdiff_t started = PositionOf(log, "Start Keeper");
	const std::ptrdiff_t updated = PositionOf(log, "Update Keeper");
	const std::ptrdiff_t destroyed = PositionOf(log, "OnDestroy Temporary");
	const std::ptrdiff_t rendered = PositionOf(log, "Render Keeper");
	EXPECT_LT(sceneLoaded, started);
	EXPECT_LT(started, updated);
	EXPECT_LT(updated, destroyed);
	EXPECT_LT(destroyed, rendered);
	EXPECT_LT(rendered, end);
	EXPECT_EQ(PositionOf(log, "Render Temporary"), end);
	EXPECT_EQ(debugger.GetColumnText(0), "\nScene: (0) Preroll\nGameObjects: 1\nParticles: 0\nColliders: 0");
	CallbackLog::Reset();
}

// The game world set up as the game sets it up, on the offscreen engine in the data folder, with
// the overlay on.
class GameWorldInTheEngine : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		myWindowManager.emplace();
		myWorld.emplace();
		myWorld->Init(MakeEmptyScenes());
		myDebugger.CycleOverlayLevel();
	}

	void TearDown() override
	{
		myWorld.reset();
		myWindowManager.reset();
		EngineTest::TearDown();
	}

	JsonParser myParser;
	Debugger myDebugger;
	RenderBuffer myRenderBuffer;
	CommonUtilities::InputHandler myInput{ nullptr };
	CommonUtilities::ActionManager myActions;
	std::optional<WindowManager> myWindowManager;
	std::optional<GameWorld> myWorld;
};

// Column 0 counts the world's objects, particles and colliders after the frame's work; column 1
// has a line for every pair of layers that collide, with the tests the pair cost.
TEST_F(GameWorldInTheEngine, TheOverlayCountsParticlesAndCollidersAndListsEveryCollidingLayerPair)
{
	GameObjectManager::CreateGameObject("Box", {}, {})->AddComponent<BoxCollider>();
	Ptr<SphereCollider> wall = GameObjectManager::CreateGameObject("Wall", { 500.0f, 0.0f, 0.0f }, {})->AddComponent<SphereCollider>();
	wall->SetLayer(CollisionLayer::Environment);
	Ptr<ParticleSystem> emitter = GameObjectManager::CreateGameObject("Sparkles", {}, {})->AddComponent<ParticleSystem>();
	emitter->Load("Keystone");
	emitter->SetRateAtStart(3.0f);

	myWorld->Update();

	EXPECT_EQ(myDebugger.GetColumnText(0), "\nScene: (0) Preroll\nGameObjects: 3\nParticles: 3\nColliders: 2");
	EXPECT_EQ(myDebugger.GetColumnText(1),
		"\nDefault - Default: 0\nDefault - Environment: 1\nDefault - Player: 0\nDefault - Projectiles: 0\n"
		"Default - Enemies: 0\nEnvironment - Player: 0\nEnvironment - Projectiles: 0\nEnvironment - Enemies: 0\n"
		"Player - Interactables: 0\nPlayer - Projectiles: 0\nPlayer - Enemies: 0\nProjectiles - Enemies: 0\n"
		"Enemies - Enemies: 0");
}
