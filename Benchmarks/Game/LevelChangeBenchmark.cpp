#include <benchmark/benchmark.h>

#include "../../Tests/Support/IntoTheGame.h"
#include "../../Tests/Support/WindowEvents.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/GameMain.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
	using Clock = std::chrono::steady_clock;

	// Frames each level is shown before the next change: its objects start and its first particles fly.
	constexpr int ourSettleFrames = 15;
	constexpr int ourReadyFrameLimit = 3000;

	// Changes between the hub and a level, each asked for at a meeting as a portal asks at the end of
	// its fade; the time runs from there to the present of the new level's first frame. Only the
	// changes into the level are measured.
	class LevelChanges
	{
	public:
		LevelChanges(benchmark::State& aState, std::string aLevel, const bool& aCached)
			: myState(aState), myLevel(std::move(aLevel)), myWarmUps(aCached ? 1 : 0)
		{
		}

		// Main thread, at each meeting.
		void AtBarrier()
		{
			if (!myInGame)
			{
				myInGame = myWay.Next() && IntoTheGame::IsPlaying("Hub");
				GiveUpWhenNeverReady();
				return;
			}
			const std::string shown = SceneManager::GetCurrentScene()->GetName() == "Game" ? Level::GetName() : "";
			myShownMeetings = shown == myTarget ? myShownMeetings + 1 : 0;
			if (myShownMeetings > ourSettleFrames)
			{
				AskForTheNextLevel(shown);
			}
		}

		// Main thread, before each present. The frame the logic built before the first meeting that
		// shows the level is drawn after the next meeting.
		void BeforePresent()
		{
			if (myMeasuring && myShownMeetings == 2)
			{
				myMeasuring = false;
				myState.SetIterationTime(std::chrono::duration<double>(Clock::now() - myAskedAt).count());
			}
		}

		bool IsFinished() const { return myFinished; }

	private:
		void AskForTheNextLevel(const std::string& aShown)
		{
			myShownMeetings = 0;
			myTarget = aShown == myLevel ? std::string("Hub") : myLevel;
			const bool warmUp = myTarget == myLevel && myWarmUps > 0;
			myWarmUps -= warmUp ? 1 : 0;
			myMeasuring = myTarget == myLevel && !warmUp;
			if (myMeasuring && !myState.KeepRunning())
			{
				myFinished = true;
				CloseTheWindow();
				return;
			}
			myAskedAt = Clock::now();
			NextLevelName = myTarget;
			ReturnPortalIndex = 0;
			SceneManager::LoadScene("Game");
		}

		void GiveUpWhenNeverReady()
		{
			if (!myInGame && ++myWaitedFrames == ourReadyFrameLimit)
			{
				CloseTheWindow();
			}
		}

		benchmark::State& myState;
		std::string myLevel;
		IntoTheGame myWay{ "Hub", 0 };
		std::string myTarget = "Hub";
		Clock::time_point myAskedAt;
		int myWarmUps;
		int myShownMeetings = 0;
		int myWaitedFrames = 0;
		bool myInGame = false;
		bool myMeasuring = false;
		bool myFinished = false;
	};

	void LevelChange(benchmark::State& aState, const std::string& aLevel, const bool& aCached)
	{
		const std::filesystem::path previous = std::filesystem::current_path();
		std::filesystem::current_path(TARNWICK_DATA_DIR);
		LevelChanges changes(aState, aLevel, aCached);
		GameMainHooks hooks;
		hooks.adjustStartParameters = [](Vesk::EngineCreateParameters& aParameters) {
			aParameters.windowStyle = 0;
			aParameters.windowSize = { 1280, 720 };
		};
		hooks.atBarrier = [&changes] { changes.AtBarrier(); };
		hooks.beforePresent = [&changes] { changes.BeforePresent(); };
		if (GameMain(hooks) != 0 || !changes.IsFinished())
		{
			aState.SkipWithError("the game did not run");
		}
		std::filesystem::current_path(previous);
	}

	// The first change into the level in a process, which reads its models and textures from disk:
	// the hub's are already held, as in play. It is the first only when nothing before it in the
	// process entered the level: run it alone for the figure.
	void LevelChangeFirst(benchmark::State& aState, const std::string& aLevel)
	{
		LevelChange(aState, aLevel, false);
	}

	// Every change into the level after the first, with its models and textures already held.
	void LevelChangeCached(benchmark::State& aState, const std::string& aLevel)
	{
		LevelChange(aState, aLevel, true);
	}
}

BENCHMARK_CAPTURE(LevelChangeFirst, Level1, std::string("Level 1"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelChangeCached, Level1, std::string("Level 1"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelChangeFirst, Level2, std::string("Level 2"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelChangeCached, Level2, std::string("Level 2"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelChangeFirst, Level3, std::string("Level 3"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelChangeCached, Level3, std::string("Level 3"))->UseManualTime()->Unit(benchmark::kMillisecond);
