#include <benchmark/benchmark.h>

#include "../../../../../Tests/Support/PreparedWalk.h"

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"
#include "FourBoxFloor.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinUser.h"
#include "FrameTiming.h"

#include <chrono>
#include <memory>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourStart(0.0f, 1200.0f, 0.0f);
	// Each key is held this long: W, D, S and A in turn run a closed square on the floor.
	constexpr int ourSideFrames = 60;
	// A quick swing every second side, so that about a third of the frames swing.
	constexpr int ourSwingInterval = 2 * ourSideFrames;

	// The benchmark's one scene: a level other than the hub, whose sequence would take the player out
	// of its walk, the four-box floor, the game's following camera and the player.
	class SquareScene : public Scene
	{
	public:
		void Init() override { myName = "Square"; }

		void Load() override
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			Level::GetName() = "Level 1";
			CreateFourBoxFloor();
			GameObjectManager::Instantiate<CameraPrefab>({}, {});
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>({}, {});
			myPlayer->GetTransform()->SetWorldPosition(ourStart);
		}

		Ptr<PlayerPrefab>& GetPlayer() { return myPlayer; }

	private:
		Ptr<PlayerPrefab> myPlayer;
	};

	// The player running squares and swinging in the game world, with the game's key bindings. Input
	// arrives as window messages, as the game's does.
	class PlayerWorld
	{
	public:
		PlayerWorld()
		{
			myWorld.Init({ myScene });
			Frame();
			PrepareWalk();
			myScene->GetPlayer()->SetActive(true);
		}

		// The render loop's input snapshot, a logic frame of the game world and the hand-over of what
		// it drew.
		void Frame()
		{
			Steer();
			myServices.StepWorld(myWorld, ourFrame);
		}

		Ptr<Animator> GetAnimator() { return myScene->GetPlayer()->GetComponent<Animator>(); }

	private:
		static constexpr int ourKeys[] = { 'W', 'D', 'S', 'A' };

		// A new side of the square holds the next key; each lap starts at the start again, so that the
		// swings' lunges never carry the player off the floor.
		void Steer()
		{
			if (myFrame % ourSideFrames == 0)
			{
				const int side = myFrame / ourSideFrames % 4;
				myServices.GetInput().HandleMessage(WM_KEYUP, static_cast<WPARAM>(ourKeys[(side + 3) % 4]), 0);
				myServices.GetInput().HandleMessage(WM_KEYDOWN, static_cast<WPARAM>(ourKeys[side]), 0);
				if (side == 0)
				{
					myScene->GetPlayer()->GetTransform()->SetWorldPosition(ourStart);
				}
			}
			if (myFrame % ourSwingInterval == 0)
			{
				myServices.GetInput().HandleMessage(WM_LBUTTONDOWN, 0, 0);
			}
			else if (myFrame % ourSwingInterval == 1)
			{
				myServices.GetInput().HandleMessage(WM_LBUTTONUP, 0, 0);
			}
			++myFrame;
		}

		HeadlessServices myServices;
		std::shared_ptr<SquareScene> myScene = std::make_shared<SquareScene>();
		GameWorld myWorld;
		int myFrame = 0;
	};

	// One logic frame of the game world holding the running, swinging player, its camera and floor:
	// the states, the animator, the character physics, the physics pass, the camera, the dust and the
	// footsteps. "animator_us" is one update of the player's animator playing a clip in this world,
	// and "animator_share" its part of the frame.
	void PlayerLogicFrame(benchmark::State& aState)
	{
		BenchmarkEngine engine(L"Player frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		PlayerWorld world;
		for (int frame = 0; frame < 4 * ourSideFrames; ++frame)
		{
			world.Frame();
		}
		const auto framesStart = std::chrono::steady_clock::now();
		for (auto _ : aState)
		{
			world.Frame();
		}
		const double frameSeconds = SecondsSince(framesStart) / static_cast<double>(aState.iterations());

		// Measured on the run, a clip that poses every joint each update, as the states' clips do until
		// they finish.
		constexpr int animatorUpdates = 2000;
		Ptr<Animator> animator = world.GetAnimator();
		animator->PlayPlayerClip(PlayerClipId::Run, 0.0f, true, false);
		const auto animatorStart = std::chrono::steady_clock::now();
		for (int update = 0; update < animatorUpdates; ++update)
		{
			animator->Update();
			benchmark::ClobberMemory();
		}
		const double animatorSeconds = SecondsSince(animatorStart) / animatorUpdates;
		aState.counters["animator_us"] = animatorSeconds * 1e6;
		aState.counters["animator_share"] = animatorSeconds / frameSeconds;
	}
}

BENCHMARK(PlayerLogicFrame)->Unit(benchmark::kMicrosecond);
