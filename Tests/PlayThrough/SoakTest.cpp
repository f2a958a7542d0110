#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "GameRun.h"
#include "RandomInput.h"
#include "ShownUi.h"
#include "SoakWatch.h"
#include "VirtualPad.h"
#include "WindowEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
	constexpr float ourStep = 1.0f / 30.0f;
	constexpr int ourMeetingsASecond = 30;

	int ReadSetting(const char* aName, const int& aDefault)
	{
		const char* value = std::getenv(aName);
		return value != nullptr && *value != '\0' ? std::stoi(value) : aDefault;
	}

	std::filesystem::path ReadFolderSetting(const char* aName, const std::filesystem::path& aDefault)
	{
		const char* value = std::getenv(aName);
		return std::filesystem::absolute(value != nullptr && *value != '\0' ? std::filesystem::path(value) : aDefault);
	}

	std::string SceneAndLevel()
	{
		const std::string scene = SceneManager::GetCurrentScene()->GetName();
		return scene == "Game" ? scene + " / " + Level::GetName() : scene;
	}

	int LiveObjectCount()
	{
		int count = 0;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			count += object.Expired() ? 0 : 1;
		}
		return count;
	}

	std::map<std::string, int> CountObjectsByName()
	{
		std::map<std::string, int> counts;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (!object.Expired())
			{
				++counts[object->GetName()];
			}
		}
		return counts;
	}

	// "Enemy: 3 now, 0 before; ..." for the names whose counts differ.
	std::string DescribeDifferences(const std::map<std::string, int>& aNow, const std::map<std::string, int>& aBefore)
	{
		std::map<std::string, std::pair<int, int>> both;
		for (const auto& [name, count] : aNow)
		{
			both[name].first = count;
		}
		for (const auto& [name, count] : aBefore)
		{
			both[name].second = count;
		}
		std::string text;
		for (const auto& [name, counts] : both)
		{
			if (counts.first != counts.second)
			{
				text += "\"" + name + "\": " + std::to_string(counts.first) + " now, " + std::to_string(counts.second) +
					" before; ";
			}
		}
		return text;
	}

	// Long random play with the game's health read at each arrival in the hub: there the player
	// must get the input back, be seen, and find as many objects as the last time with that progress.
	class Soak
	{
	public:
		Soak(const int& aMinutes, const std::uint32_t& aSeed, const std::filesystem::path& aFolder)
			: myMinutes(aMinutes), mySeed(aSeed), myWatch(aFolder)
		{
			myWatch.Log("soak of " + std::to_string(aMinutes) + " minutes, seed " + std::to_string(aSeed));
		}

		void AtBarrier()
		{
			if (myClosed)
			{
				return;
			}
			++myMeeting;
			if (!myRandom)
			{
				myStart = std::chrono::steady_clock::now();
				myRandom.emplace(mySeed, AttachPadInSlotZero(myPad));
			}
			SampleMemoryOnTheMinute();
			if (MinutesRun() >= myMinutes)
			{
				myRandom->LetGo();
				CloseTheWindow();
				myClosed = true;
				myWatch.Log("closing the window after " + std::to_string(myMeeting / ourMeetingsASecond) + " s of game time");
				return;
			}
			FollowScenes();
			if (myArrival)
			{
				WatchArrival();
				return;
			}
			myRandom->Step();
		}

		bool WasClosedBySoak() const { return myClosed; }
		const std::vector<std::string>& GetFaults() const { return myFaults; }
		const SoakWatch& GetWatch() const { return myWatch; }
		std::string DescribeRecentActions() const { return myRandom ? myRandom->DescribeRecentActions() : ""; }
		int GetMeetings() const { return myMeeting; }

	private:
		struct Arrival
		{
			int meeting = 0;
			int walkingSince = -1;
		};

		int MinutesRun() const
		{
			return static_cast<int>(
				std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now() - myStart).count());
		}

		void SampleMemoryOnTheMinute()
		{
			const int minute = MinutesRun();
			if (minute <= myLastSampledMinute)
			{
				return;
			}
			myLastSampledMinute = minute;
			const std::optional<double> resident = SoakWatch::ReadResidentMegabytes();
			myWatch.AddMemorySample({ minute, resident.value_or(0.0) },
				SceneAndLevel() + ", " + std::to_string(LiveObjectCount()) + " objects, game time " +
					std::to_string(myMeeting / ourMeetingsASecond) + " s");
		}

		void FollowScenes()
		{
			const std::string where = SceneAndLevel();
			if (where == myWhere)
			{
				return;
			}
			myWatch.Log("now in " + where + " at game time " + std::to_string(myMeeting / ourMeetingsASecond) + " s, " +
				DescribePlayer());
			myWhere = where;
			myArrival.reset();
			if (where == "Game / Hub")
			{
				myRandom->LetGo();
				myArrival = Arrival{ myMeeting };
			}
		}

		// The arrival is judged once the player has walked for two seconds with the input; a popup or a
		// line of dialogue in the way is answered with Enter, as a player would.
		void WatchArrival()
		{
			Ptr<Player> player = Player::GetInstance();
			const int waited = myMeeting - myArrival->meeting;
			const bool walking = !player.Expired() && player->GetStateMachine()->GetState() == PlayerStateId::Walk &&
				Player::HasInputFocus() && GameObjectManager::Find("Screen Fade").Expired();
			if (!walking)
			{
				myArrival->walkingSince = -1;
				if (waited >= 20 * ourMeetingsASecond && waited % (2 * ourMeetingsASecond) == 0)
				{
					PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
					PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
				}
				if (waited >= 60 * ourMeetingsASecond)
				{
					Fault("in the hub the player never walked with the input: " + DescribePlayer());
					myArrival.reset();
				}
				return;
			}
			if (myArrival->walkingSince < 0)
			{
				myArrival->walkingSince = myMeeting;
			}
			if (myMeeting - myArrival->walkingSince < 2 * ourMeetingsASecond)
			{
				return;
			}
			if (!player->GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled())
			{
				Fault("in the hub the player walks unseen: its model is hidden");
			}
			const int progress = player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::KeystoneProgress);
			myWatch.AddHubArrival({ MinutesRun(), progress, LiveObjectCount() });
			const std::map<std::string, int> names = CountObjectsByName();
			const auto [first, isFirst] = myFirstArrivalNames.try_emplace(progress, names);
			if (!isFirst && first->second != names)
			{
				myWatch.Log("objects unlike the first arrival with that progress: " + DescribeDifferences(names, first->second));
			}
			myArrival.reset();
		}

		std::string DescribePlayer() const
		{
			Ptr<Player> player = Player::GetInstance();
			if (player.Expired())
			{
				return "no player";
			}
			const CommonUtilities::Vector3f position = player->GetTransform()->GetWorldPosition();
			return "player at (" + std::to_string(static_cast<int>(position.x)) + ", " +
				std::to_string(static_cast<int>(position.y)) + ", " + std::to_string(static_cast<int>(position.z)) + "), state " +
				std::to_string(player->GetStateMachine()->GetState()) + ", input " +
				(Player::HasInputFocus() ? "yes" : "no") + ", pause menu " + (IsShown("Pause Menu") ? "shown" : "hidden") +
				", popup " + (IsShown("Ranged Attack Unlocked UI") ? "shown" : "hidden");
		}

		void Fault(const std::string& aWhat)
		{
			myFaults.push_back("minute " + std::to_string(MinutesRun()) + ": " + aWhat + "\nlast input:\n" +
				myRandom->DescribeRecentActions());
			myWatch.Log("FAULT " + myFaults.back());
		}

		int myMinutes;
		std::uint32_t mySeed;
		SoakWatch myWatch;
		std::optional<VirtualPad> myPad;
		std::optional<RandomInput> myRandom;
		std::chrono::steady_clock::time_point myStart;
		int myMeeting = 0;
		int myLastSampledMinute = -1;
		bool myClosed = false;
		std::string myWhere;
		std::optional<Arrival> myArrival;
		std::vector<std::string> myFaults;
		std::map<int, std::map<std::string, int>> myFirstArrivalNames;
	};
}

// Run by Tools/soak.sh, never by the suite: TARNWICK_SOAK_MINUTES (60), TARNWICK_SOAK_SEED (1) and
// TARNWICK_SOAK_FOLDER (where the log and the CSV go; "soak" under the working directory).
TEST(Soak, DISABLED_PlaysAndPlaysAgain)
{
	const int minutes = ReadSetting("TARNWICK_SOAK_MINUTES", 60);
	const std::filesystem::path folder = ReadFolderSetting("TARNWICK_SOAK_FOLDER", "soak");
	Soak soak(minutes, static_cast<std::uint32_t>(ReadSetting("TARNWICK_SOAK_SEED", 1)), folder);
	GameMainHooks hooks;
	hooks.fixedStep = ourStep;
	hooks.randomSeed = 21;
	hooks.atBarrier = [&soak] { soak.AtBarrier(); };
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 0, std::chrono::minutes(minutes + 10));

	EXPECT_TRUE(soak.WasClosedBySoak()) << "the game ended by itself after " << soak.GetMeetings() / ourMeetingsASecond
										<< " s of game time; last input:\n" << soak.DescribeRecentActions();
	EXPECT_EQ(run.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(run), "");
	for (const std::string& fault : soak.GetFaults())
	{
		ADD_FAILURE() << fault;
	}
	EXPECT_EQ(SoakWatch::JudgeMemory(soak.GetWatch().GetMemorySamples(), minutes), "");
	EXPECT_EQ(SoakWatch::JudgeHubArrivals(soak.GetWatch().GetHubArrivals()), "");
	std::cout << "The soak's log and CSV: " << folder.string() << '\n';
}
