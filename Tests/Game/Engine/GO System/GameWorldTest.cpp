#include "ObjectModelFixture.h"

#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameWorld.h"

#include <algorithm>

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
	SceneManager::GetInstance()->Init();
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
