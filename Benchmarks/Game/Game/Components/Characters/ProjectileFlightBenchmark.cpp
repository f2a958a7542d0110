#include <benchmark/benchmark.h>

#include "../../../../../Tests/Support/ScopedWorkingDirectory.h"
#include "LevelColliders.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/ProjectileBehavior.h"
#include "Game/Game/Components/Characters/ProjectilePrefab.h"
#include "FrameTiming.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourProjectiles = 20;
	constexpr float ourSpeed = 5400.0f;
	// Above the tallest enemy collider, so that nothing stops a shot and every frame is one of flight.
	constexpr float ourFlightHeight = 160.0f;
	// Shots that reach this margin inside the walls come back in on the far side.
	constexpr float ourMargin = 300.0f;

	struct Shot
	{
		Ptr<GameObject> object;
		Ptr<ProjectileBehavior> behavior;
		std::vector<Ptr<ParticleSystem>> trails;
	};

	// The level's 300 static boxes and 60 enemies walking their circles, with twenty fireballs
	// crossing it in every direction, read from the game's data folder.
	class FlightWorld
	{
	public:
		FlightWorld()
		{
			myPhysics.Init();
			myLevel.emplace(60, false);
			Ptr<Camera> camera = GameObjectManager::CreateGameObject("Camera", { 1600.0f, 1500.0f, -1500.0f }, { 30.0f, 0.0f, 0.0f })
									 ->AddComponent<Camera>();
			camera->SetNearPlane(10.0f);
			camera->SetFarPlane(20000.0f);
			const float size = LevelColliders::GetSize();
			for (int index = 0; index < ourProjectiles; ++index)
			{
				const float angle = 6.2831853f * static_cast<float>(index) / static_cast<float>(ourProjectiles);
				const Vector3f direction(std::cos(angle), 0.0f, std::sin(angle));
				const Vector3f start(size * 0.5f + direction.z * 600.0f, ourFlightHeight, size * 0.5f - direction.x * 600.0f);
				Ptr<GameObject> object = GameObjectManager::Instantiate<ProjectilePrefab>(start, {}).StaticCast<GameObject>();
				Ptr<ProjectileBehavior> behavior = object->GetComponent<ProjectileBehavior>();
				behavior->Init(direction * ourSpeed, 1e12f);
				myShots.push_back({ object, behavior, object->GetComponents<ParticleSystem>() });
			}
			Vesk::Time::Update(ourFrame);
			myObjects.Update();
		}

		// One frame of flight; the shots' behaviour and the physics pass are timed together, their
		// trails (the emitters and the particle pool's update and render) apart.
		void Frame()
		{
			Vesk::Time::Update(ourFrame);
			myLevel->Step();
			auto start = std::chrono::steady_clock::now();
			for (Shot& shot : myShots)
			{
				shot.behavior->Update();
			}
			const double behaviorSeconds = SecondsSince(start);
			myBehaviorSeconds += behaviorSeconds;
			start = std::chrono::steady_clock::now();
			myPhysics.Update();
			myFlightSeconds += behaviorSeconds + SecondsSince(start);

			start = std::chrono::steady_clock::now();
			for (Shot& shot : myShots)
			{
				for (Ptr<ParticleSystem>& trail : shot.trails)
				{
					trail->Update();
				}
			}
			myParticles.Update();
			myParticles.Render();
			myTrailSeconds += SecondsSince(start);
			myBuffer.Swap();
			Wrap();
		}

		double TakeFlightSeconds() { return Take(myFlightSeconds); }
		double TakeBehaviorSeconds() { return Take(myBehaviorSeconds); }
		double TakeTrailSeconds() { return Take(myTrailSeconds); }
		int GetParticleCount() const { return myParticles.GetParticleCount(); }

	private:
		static double Take(double& someSeconds)
		{
			const double seconds = someSeconds;
			someSeconds = 0.0;
			return seconds;
		}

		// A shot about to leave the level reappears at the opposite side, its trails told so that
		// they do not fill the jump with particles.
		void Wrap()
		{
			const float low = ourMargin;
			const float high = LevelColliders::GetSize() - ourMargin;
			for (Shot& shot : myShots)
			{
				Ptr<Transform>& transform = shot.object->GetTransform();
				Vector3f position = transform->GetWorldPosition();
				const Vector3f before = position;
				for (float* coordinate : { &position.x, &position.z })
				{
					if (*coordinate < low)
					{
						*coordinate += high - low;
					}
					else if (*coordinate > high)
					{
						*coordinate -= high - low;
					}
				}
				if (position.x != before.x || position.z != before.z)
				{
					transform->SetWorldPosition(position);
					for (Ptr<ParticleSystem>& trail : shot.trails)
					{
						trail->ResetPosition();
					}
				}
			}
		}

		Debugger myDebugger;
		JsonParser myParser;
		CommonUtilities::InputHandler myInput{ nullptr };
		Vesk::Time myTime;
		Physics myPhysics;
		ParticleEngine myParticles;
		RenderBuffer myBuffer;
		GameObjectManager myObjects;
		std::optional<LevelColliders> myLevel;
		std::vector<Shot> myShots;
		double myFlightSeconds = 0.0;
		double myBehaviorSeconds = 0.0;
		double myTrailSeconds = 0.0;
	};

	// Twenty fireballs in flight over a level of 300 static colliders and 60 enemies: each shot's
	// step with its sweep, and the physics pass, per logic frame, of which "behavior_us" are the
	// steps. "trails_us" is what their trails cost beside it, "particles" the trails' live particles.
	void TwentyProjectilesInFlight(benchmark::State& aState)
	{
		ScopedWorkingDirectory workingDirectory(TARNWICK_DATA_DIR);
		FlightWorld world;
		for (int frame = 0; frame < 120; ++frame)
		{
			world.Frame();
		}
		world.TakeFlightSeconds();
		world.TakeBehaviorSeconds();
		world.TakeTrailSeconds();
		for (auto _ : aState)
		{
			world.Frame();
			aState.SetIterationTime(world.TakeFlightSeconds());
		}
		aState.counters["behavior_us"] = world.TakeBehaviorSeconds() * 1e6 / static_cast<double>(aState.iterations());
		aState.counters["trails_us"] = world.TakeTrailSeconds() * 1e6 / static_cast<double>(aState.iterations());
		aState.counters["particles"] = static_cast<double>(world.GetParticleCount());
	}
}

BENCHMARK(TwentyProjectilesInFlight)->UseManualTime()->Unit(benchmark::kMicrosecond);
