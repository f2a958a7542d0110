/*
 * Times the character physics and camera controller updates for a player moved along a circle,
 * without a physics pass in the timed loop. The constructor builds the world and runs a single
 * object update and physics pass. Each timed step then moves the player's transform and calls the
 * two updates directly, so the cost of other objects stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "FourBoxFloor.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"

#include <cmath>
#include <filesystem>

using CommonUtilities::Vector3f;

namespace
{
	// The player's colliders on the four-box floor, a second interest point, and the game's camera.
	class FollowWorld
	{
	public:
		FollowWorld()
		{
			// The working directory is process-wide, so it is put back once the scene is built.
			const std::filesystem::path previous = std::filesystem::current_path();
			std::filesystem::current_path(TARNWICK_DATA_DIR);
			myPhysics.Init();
			CreateFourBoxFloor();
			Ptr<GameObject> camera = GameObjectManager::CreateGameObject("Camera", {}, {});
			camera->AddComponent<Camera>();
			myController = camera->AddComponent<CameraController>();
			myPlayer = GameObjectManager::CreateGameObject("Player", { 0.0f, 1200.0f, 0.0f }, {});
			myCharacter = myPlayer->AddComponent<CharacterPhysics>();
			// C++ leaves the order of these three calls open; each collider's role comes from its
			// argument position.
			myCharacter->Init(AddSphere(false, 40.0f), AddSphere(true, 20.0f), AddProbe());
			myPlayer->AddComponent<CameraInterestPoint>();
			GameObjectManager::CreateGameObject("Point", { 300.0f, 1200.0f, 0.0f }, {})->AddComponent<CameraInterestPoint>();
			std::filesystem::current_path(previous);
			// The time step is set before the updates that follow it, and the physics pass comes
			// last, once the objects have been updated.
			Vesk::Time::Update(1.0f / 60.0f);
			myObjects.Update();
			myPhysics.Update();
		}

		// The player runs in a circle over the floor; the contacts stay those of the last pass.
		void Step()
		{
			// At radius 200, 0.01 radians is about 2 units a step, and a lap takes about 628
			// steps.
			const float angle = 0.01f * static_cast<float>(++myFrame);
			const Vector3f position = myPlayer->GetTransform()->GetWorldPosition();
			myPlayer->GetTransform()->SetWorldPosition({ 200.0f * std::cos(angle), position.y, 200.0f * std::sin(angle) });
			myCharacter->Update();
			myController->Update();
		}

	private:
		Ptr<Collider> AddSphere(const bool aTrigger, const float aRadius)
		{
			Ptr<SphereCollider> sphere = myPlayer->AddComponent<SphereCollider>();
			sphere->SetLayer(CollisionLayer::Player);
			sphere->SetTrigger(aTrigger);
			sphere->SetRadius(aRadius);
			// Raised by its own radius, so a sphere of 40 reaches from 0 to 80 above the player's
			// origin.
			sphere->SetOffset({ 0.0f, aRadius, 0.0f });
			return sphere.StaticCast<Collider>();
		}

		Ptr<Collider> AddProbe()
		{
			Ptr<BoxCollider> probe = myPlayer->AddComponent<BoxCollider>();
			probe->SetLayer(CollisionLayer::Player);
			probe->SetTrigger(true);
			probe->SetSize({ 75.0f, 20.0f, 75.0f });
			probe->SetOffset({ 0.0f, 10.0f, 0.0f });
			return probe.StaticCast<Collider>();
		}

		// Members are destroyed in reverse order, so the pointers below go before the object
		// manager, and that before the physics.
		Debugger myDebugger;
		JsonParser myParser;
		Vesk::Time myTime;
		Physics myPhysics;
		GameObjectManager myObjects;
		Ptr<GameObject> myPlayer;
		Ptr<CharacterPhysics> myCharacter;
		Ptr<CameraController> myController;
		int myFrame = 0;
	};

	// One frame of a running player's grounding and of the camera that follows it.
	void CharacterAndCameraUpdate(benchmark::State& aState)
	{
		FollowWorld world;
		for (auto _ : aState)
		{
			world.Step();
		}
	}
}

BENCHMARK(CharacterAndCameraUpdate)->Unit(benchmark::kNanosecond);
