#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Time.h"
#include "GameRun.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace
{
	// Wanders by a random velocity drawn every logic frame, scaled by the frame's delta.
	class Drifter : public Component
	{
	public:
		void Update() override
		{
			const CommonUtilities::Vector3f velocity =
				CommonUtilities::RandomInRange(std::pair{ CommonUtilities::Vector3f(-100.0f, -100.0f, -100.0f),
					CommonUtilities::Vector3f(100.0f, 100.0f, 100.0f) });
			GetTransform()->Translate(velocity * Vesk::Time::GetDeltaTime());
		}
	};

	// What the barrier hook reads after each logic frame: frame count, delta and the drifter's place.
	using Reading = std::array<float, 5>;

	std::vector<Reading> RunDrifter(const std::uint32_t aSeed)
	{
		std::vector<Reading> readings;
		Ptr<GameObject> drifter;
		GameMainHooks hooks;
		hooks.fixedStep = 0.02f;
		hooks.randomSeed = aSeed;
		hooks.atBarrier = [&] {
			if (drifter.Expired())
			{
				drifter = GameObjectManager::CreateGameObject("Drifter", {}, {});
				drifter->SetDestroyOnSceneChange(false);
				drifter->AddComponent<Drifter>();
			}
			const CommonUtilities::Vector3f position = drifter->GetTransform()->GetWorldPosition();
			readings.push_back({ static_cast<float>(Vesk::Time::GetFrameCount()), Vesk::Time::GetDeltaTime(), position.x,
				position.y, position.z });
		};

		const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 40);

		EXPECT_EQ(run.exitCode, 0) << run.errors;
		return readings;
	}
}

// On the fixed step every logic frame counts the same time, and with the same seed the whole game
// repeats exactly: the same frames, the same draws, the same places; another seed goes elsewhere.
TEST(GameSeams, AFixedStepAndASeedRepeatAWholeGameRunExactly)
{
	const std::vector<Reading> first = RunDrifter(1234);
	const std::vector<Reading> second = RunDrifter(1234);
	const std::vector<Reading> otherSeed = RunDrifter(4321);

	ASSERT_EQ(first.size(), 40u);
	for (std::size_t frame = 0; frame < first.size(); ++frame)
	{
		EXPECT_EQ(first[frame][0], static_cast<float>(frame + 1));
		EXPECT_EQ(first[frame][1], 0.02f) << "frame " << frame + 1;
	}
	EXPECT_NE(first.back()[2], 0.0f);
	EXPECT_EQ(first, second);
	ASSERT_EQ(otherSeed.size(), first.size());
	EXPECT_NE(otherSeed.back(), first.back());
}

namespace
{
	// Free of locals, as a check for an expected failure needs.
	void RunPastAOneSecondLimit()
	{
		RunGame(TARNWICK_DATA_DIR, {}, 0, 1s);
	}
}

TEST(GameSeams, ARunThatOutlivesItsTimeLimitFailsAndSaysSo)
{
	EXPECT_NONFATAL_FAILURE(RunPastAOneSecondLimit(), "The game outlived its time limit of 1 s");
}

namespace
{
	// Busy for a while in every logic frame, and notes whether the barrier hook's last write was
	// the one after the previous frame. Plain values on purpose: a race shows under the thread sanitizer.
	class BusyProbe : public Component
	{
	public:
		static inline bool ourBusy = false;
		static inline std::uint32_t ourHookCalls = 0;
		static inline int ourStaleFrames = 0;

		void Update() override
		{
			ourBusy = true;
			ourStaleFrames += ourHookCalls + 1 == Vesk::Time::GetFrameCount() ? 0 : 1;
			std::this_thread::sleep_for(2ms);
			ourBusy = false;
		}
	};
}

// The hook runs once per frame on the main thread after the logic frame has met the render loop,
// never while a logic frame runs, and what it writes is seen by the next logic frame.
TEST(GameSeams, TheBarrierHookRunsOncePerFrameWhileTheLogicThreadWaits)
{
	int hookCallsWhileBusy = 0;
	int hookCallsOutOfStep = 0;
	GameMainHooks hooks;
	hooks.beforeRun = [] {
		Ptr<GameObject> probe = GameObjectManager::CreateGameObject("Probe", {}, {});
		probe->SetDestroyOnSceneChange(false);
		probe->AddComponent<BusyProbe>();
	};
	hooks.atBarrier = [&] {
		hookCallsWhileBusy += BusyProbe::ourBusy ? 1 : 0;
		hookCallsOutOfStep += Vesk::Time::GetFrameCount() == BusyProbe::ourHookCalls + 1 ? 0 : 1;
		++BusyProbe::ourHookCalls;
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 30);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_EQ(BusyProbe::ourHookCalls, 30u);
	EXPECT_EQ(hookCallsWhileBusy, 0);
	EXPECT_EQ(hookCallsOutOfStep, 0);
	EXPECT_EQ(BusyProbe::ourStaleFrames, 0);
}
