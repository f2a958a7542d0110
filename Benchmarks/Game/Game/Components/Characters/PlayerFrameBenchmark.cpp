#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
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
#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/Player States/PlayerDeathState.h"
#include "Game/Game/Components/Characters/Player States/PlayerIntroState.h"
#include "Game/Game/Components/Characters/Player States/PlayerMeleeAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerNextLevelState.h"
#include "Game/Game/Components/Characters/Player States/PlayerPickupState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRangedAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollState.h"
#include "Game/Game/Components/Characters/Player States/PlayerStunnedState.h"
#include "Game/Game/Components/Characters/Player States/PlayerWalkState.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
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
	constexpr int ourSwingInterval = 45;

	template <typename TCollider>
	Ptr<TCollider> AddPlayerCollider(Ptr<GameObject>& aPlayer, const bool aTrigger, const Vector3f& anOffset)
	{
		Ptr<TCollider> collider = aPlayer->AddComponent<TCollider>();
		collider->SetLayer(CollisionLayer::Player);
		collider->SetTrigger(aTrigger);
		collider->SetOffset(anOffset);
		return collider;
	}

	// The player with every component the game gives it, in the order the game's prefab adds them.
	Ptr<GameObject> CreatePlayer()
	{
		Ptr<GameObject> player = GameObjectManager::CreateGameObject("Player", ourStart, {});
		player->SetDestroyOnSceneChange(false);
		player->AddComponent<MeshRenderer>()->SetModel("Animations/Golem/SK_golem.fbx", true, "Animated_Textured",
			L"Textures/PlayerTexture.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
		player->AddComponent<DamageTint>();
		player->AddComponent<Animator>();
		player->AddComponent<PlayerWalkState>();
		player->AddComponent<PlayerStunnedState>();
		player->AddComponent<PlayerDeathState>();
		player->AddComponent<PlayerMeleeAttackState>();
		player->AddComponent<PlayerRangedAttackState>();
		player->AddComponent<PlayerRollState>();
		player->AddComponent<PlayerRollAttackState>();
		player->AddComponent<PlayerPickupState>();
		player->AddComponent<PlayerNextLevelState>();
		player->AddComponent<PlayerIntroState>();
		player->AddComponent<PlayerStateMachine>();
		Ptr<CharacterPhysics> physics = player->AddComponent<CharacterPhysics>();
		Ptr<SphereCollider> body = AddPlayerCollider<SphereCollider>(player, false, { 0.0f, 40.0f, 0.0f });
		body->SetRadius(40.0f);
		Ptr<SphereCollider> feet = AddPlayerCollider<SphereCollider>(player, true, { 0.0f, 20.0f, 0.0f });
		feet->SetRadius(20.0f);
		Ptr<BoxCollider> probe = AddPlayerCollider<BoxCollider>(player, true, { 0.0f, 10.0f, 0.0f });
		probe->SetSize({ 75.0f, 20.0f, 75.0f });
		probe->UpdateBounds();
		physics->Init(body.StaticCast<Collider>(), feet.StaticCast<Collider>(), probe.StaticCast<Collider>());
		player->AddComponent<CameraInterestPoint>();
		player->AddComponent<AudioListener>();
		player->AddComponent<PlayerStats>();
		player->AddComponent<Player>();
		player->AddComponent<ParticleSystem>()->Load("Player Smoke");
		return player;
	}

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
			Ptr<GameObject> camera = GameObjectManager::CreateGameObject("Camera", {}, {});
			camera->AddComponent<Camera>();
			camera->AddComponent<CameraController>();
			myPlayer = CreatePlayer();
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
		Ptr<GameObject> myPlayer;
		int myFrame = 0;
	};

	double SecondsSince(const std::chrono::steady_clock::time_point& aStart)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
	}

	// One logic frame of the game world holding the running, swinging player, its camera and floor:
	// the states, the animator, the character physics, the physics pass, the camera, the dust and the
	// footsteps. "animator_us" is one update of the player's animator in this world, and
	// "animator_share" its part of the frame.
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

		constexpr int animatorUpdates = 2000;
		Ptr<Animator> animator = world.GetAnimator();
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
