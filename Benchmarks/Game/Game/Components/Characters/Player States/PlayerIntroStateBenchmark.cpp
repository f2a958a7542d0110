#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"

#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Components/User Interface/PlayerReticlePrefab.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"
#include "FrameTiming.h"

#include <chrono>
#include <memory>

namespace
{
	// A little past the intro's eighteen seconds, so that every frame of it is timed.
	constexpr int ourIntroFrames = 18 * 60 + 6;

	// The hub as the shipped level lays it out, with the game's following camera, the reticle and the
	// player, which the first activation sends into its intro.
	class HubScene : public Scene
	{
	public:
		void Init() override { myName = "Hub"; }

		void Load() override
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			Level::GetName() = "Hub";
			UnitySceneLoader::LoadScene("Hub");
			GameObjectManager::Instantiate<CameraPrefab>({}, {});
			GameObjectManager::Instantiate<PlayerReticlePrefab>({}, {});
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>({}, {});
		}

		Ptr<PlayerPrefab>& GetPlayer() { return myPlayer; }

	private:
		Ptr<PlayerPrefab> myPlayer;
	};

	class IntroWorld
	{
	public:
		IntroWorld()
		{
			myWorld.Init({ myScene });
			Frame();
			myScene->GetPlayer()->SetActive(true);
			Frame();
		}

		void Frame()
		{
			myServices.StepWorld(myWorld, ourFrame);
		}

	private:
		HeadlessServices myServices;
		std::shared_ptr<HubScene> myScene = std::make_shared<HubScene>();
		GameWorld myWorld;
	};

	// One logic frame of the hub through the whole intro, on average: the intro's timeline, the
	// player lying and standing up with its smoke, the capsule, the keystones with their animators,
	// the camera moves and the fades, and the rest of the hub's frame around them. Each iteration
	// plays one intro in a new world; "intro_us" is the average frame, the time reported per iteration.
	void PlayerIntroLogicFrame(benchmark::State& aState)
	{
		BenchmarkEngine engine(L"Intro frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		for (auto _ : aState)
		{
			IntroWorld world;
			const auto start = std::chrono::steady_clock::now();
			for (int frame = 0; frame < ourIntroFrames; ++frame)
			{
				world.Frame();
			}
			const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			aState.SetIterationTime(seconds / ourIntroFrames);
			aState.counters["intro_us"] = seconds / ourIntroFrames * 1e6;
		}
	}
}

BENCHMARK(PlayerIntroLogicFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);
