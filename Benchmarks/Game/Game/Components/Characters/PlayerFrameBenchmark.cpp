#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinUser.h"

#include <chrono>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourFrame = 1.0f / 60.0f;
	const Vector3f ourStart(0.0f, 1200.0f, 0.0f);
	// Each key is held this long: W, D, S and A in turn run a closed square on the floor.
	constexpr int ourSideFrames = 60;
	// A quick swing every second side, so that about a third of the frames swing.
	constexpr int ourSwingInterval = 2 * ourSideFrames;

	// The player running squares and swinging on a floor of four boxes, one a climbable step higher,
	// under the game's following camera. Input arrives as window messages, as the game's does.
	class PlayerWorld
	{
	public:
		PlayerWorld()
		{
			myPhysics.Init();
			CommonUtilities::ActionManager::BindKey(CommonUtilities::Action::Attack, VK_LBUTTON);
			for (const int key : ourKeys)
			{
				CommonUtilities::ActionManager::BindKey(ActionOf(key), key);
			}
			for (const Vector3f& centre : { Vector3f(-500.0f, 1100.0f, -500.0f), Vector3f(500.0f, 1100.0f, -500.0f),
					 Vector3f(-500.0f, 1100.0f, 500.0f), Vector3f(500.0f, 1125.0f, 500.0f) })
			{
				Ptr<BoxCollider> box = GameObjectManager::CreateGameObject("Floor", centre, {})->AddComponent<BoxCollider>();
				box->SetSize({ 1000.0f, 200.0f, 1000.0f });
				box->SetLayer(CollisionLayer::Environment);
				box->SetStatic(true);
				box->UpdateBounds();
			}
			GameObjectManager::Instantiate<CameraPrefab>({}, {});
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>({}, {});
			myPlayer->GetTransform()->SetWorldPosition(ourStart);
			Frame();
			myPlayer->SetActive(true);
		}

		// One logic frame in the game's order, with the render loop's input snapshot before it and
		// the hand-over of what it drew after it.
		void Frame()
		{
			Steer();
			Vesk::Time::Update(ourFrame);
			myInput.Update();
			myPads.Update();
			CommonUtilities::ActionManager::Update();
			CommonUtilities::InputFocusStack::Update();
			myObjects.Update();
			myPhysics.Update();
			myParticles.Update();
			myObjects.DestroyMarked();
			myAudio.Update();
			myObjects.Render();
			myParticles.Render();
			myRenderBuffer.Swap();
		}

		Ptr<Animator> GetAnimator() { return myPlayer->GetComponent<Animator>(); }

	private:
		static constexpr int ourKeys[] = { 'W', 'D', 'S', 'A' };

		static int ActionOf(const int aKey)
		{
			switch (aKey)
			{
			case 'W': return CommonUtilities::Action::Up;
			case 'D': return CommonUtilities::Action::Right;
			case 'S': return CommonUtilities::Action::Down;
			default: return CommonUtilities::Action::Left;
			}
		}

		// A new side of the square holds the next key; each lap starts at the start again, so that the
		// swings' lunges never carry the player off the floor.
		void Steer()
		{
			if (myFrame % ourSideFrames == 0)
			{
				const int side = myFrame / ourSideFrames % 4;
				myInput.HandleMessage(WM_KEYUP, static_cast<WPARAM>(ourKeys[(side + 3) % 4]), 0);
				myInput.HandleMessage(WM_KEYDOWN, static_cast<WPARAM>(ourKeys[side]), 0);
				if (side == 0)
				{
					myPlayer->GetTransform()->SetWorldPosition(ourStart);
				}
			}
			if (myFrame % ourSwingInterval == 0)
			{
				myInput.HandleMessage(WM_LBUTTONDOWN, 0, 0);
			}
			else if (myFrame % ourSwingInterval == 1)
			{
				myInput.HandleMessage(WM_LBUTTONUP, 0, 0);
			}
			++myFrame;
		}

		Debugger myDebugger;
		JsonParser myParser;
		CommonUtilities::InputHandler myInput{ nullptr };
		CommonUtilities::XInputManager myPads;
		CommonUtilities::ActionManager myActions;
		CommonUtilities::InputFocusStack myFocus;
		RenderBuffer myRenderBuffer;
		Physics myPhysics;
		ParticleEngine myParticles;
		AudioManager myAudio;
		GameObjectManager myObjects;
		Ptr<PlayerPrefab> myPlayer;
		int myFrame = 0;
	};

	double SecondsSince(const std::chrono::steady_clock::time_point& aStart)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
	}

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
