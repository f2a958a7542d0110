#include "AutomatedPlayer.h"
#include "FrameHandOff.h"
#include "GameRun.h"
#include "RandomInput.h"
#include "Route.h"
#include "SoakWatch.h"
#include "WindowEvents.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
	constexpr float ourRandomSeconds = 90.0f;
	constexpr float ourStandingSeconds = 2.0f;
	constexpr float ourArrivalSeconds = 15.0f;
	constexpr std::chrono::seconds ourReadingInterval{ 1 };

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

	int Total(const std::map<std::string, int>& someCounts)
	{
		int total = 0;
		for (const auto& [name, count] : someCounts)
		{
			total += count;
		}
		return total;
	}

	// "\"Enemy\": 3 now, 0 before; ..." for the names whose counts differ.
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
				text += "\"" + name + "\": " + std::to_string(counts.first) + " now, " + std::to_string(counts.second) + " before; ";
			}
		}
		return text;
	}

	bool IsInTheHub(const GameEyes& someEyes)
	{
		return someEyes.SceneName() == "Game" && someEyes.LevelName() == "Hub" && someEyes.HasPlayer();
	}

	bool IsWalkingInTheHub(const GameEyes& someEyes)
	{
		return someEyes.IsPlaying() && someEyes.LevelName() == "Hub" && someEyes.PlayerState() == PlayerStateId::Walk;
	}

	// The route in loops mixed with stretches of random input, for as many wall minutes as asked. The
	// main thread reads memory every second, keeps each minute's highest and notes every scene; the
	// route's thread counts the objects whenever it stands in the hub. A failed goal of the route is
	// noted and play goes on from the main menu: the soak judges the game, not the route.
	class Soak
	{
	public:
		Soak(const int& aMinutes, const std::filesystem::path& aFolder) : myMinutes(aMinutes), myWatch(aFolder) {}

		// Main thread, at each meeting, before the route's turn.
		void AtBarrier(const GameEyes& someEyes)
		{
			if (!myStarted)
			{
				myStart = std::chrono::steady_clock::now();
				myStarted = true;
			}
			const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
			if (now - myLastReading >= ourReadingInterval)
			{
				myLastReading = now;
				ReadMemory();
			}
			const int minute = MinutesRun();
			if (minute > myLastSampledMinute)
			{
				myLastSampledMinute = minute;
				ReadMemory();
				myWatch.AddMemorySample({ minute, myMinutePeak.megabytes, myMinutePeak.heapMegabytes },
					Where(someEyes) + ", " + WindowSize() + ", " + std::to_string(Total(CountObjectsByName())) + " objects");
				myMinutePeak = {};
			}
			const std::string where = Where(someEyes);
			if (where != myWhere)
			{
				myWhere = where;
				myWatch.Log("now in " + where);
			}
		}

		// The route's thread.
		void Play(AutomatedPlayer& aPlayer, RandomInput& aRandom)
		{
			Attempt(aPlayer, "the logos, the menu and the intro", [&] { PlayLogosMenuAndIntro(aPlayer); });
			const std::vector<std::pair<const char*, void (*)(AutomatedPlayer&)>> stretches = {
				{ "Level 1", &PlayLevelOne },
				{ "the keystone home and the popup", &PlayKeystoneHomeAndPopup },
				{ "Level 2", &PlayLevelTwo },
				{ "Level 3", &PlayLevelThree },
				{ "the big portal", &PlayBigPortalWhenOpen },
			};
			while (!IsTimeUp())
			{
				++myLoops;
				myWatch.Log("loop " + std::to_string(myLoops));
				CountObjectsInTheHub(aPlayer);
				for (const auto& [name, stretch] : stretches)
				{
					if (IsTimeUp() || !Attempt(aPlayer, name, [&, stretch] { stretch(aPlayer); }))
					{
						break;
					}
					CountObjectsInTheHub(aPlayer);
				}
				if (IsTimeUp())
				{
					break;
				}
				aRandom.Play(ourRandomSeconds);
				Attempt(aPlayer, "back to the main menu", [&] { ReturnToTheMainMenu(aPlayer); }) &&
					Attempt(aPlayer, "from the menu into the hub", [&] { PlayFromTheMenuIntoTheHub(aPlayer); });
			}
			myWatch.Log("time is up after " + std::to_string(myLoops) + " loops and " +
				std::to_string(static_cast<int>(aPlayer.GetSeconds())) + " s of game time");
		}

		bool IsTimeUp() const { return MinutesRun() >= myMinutes; }
		const SoakWatch& GetWatch() const { return myWatch; }
		const std::vector<std::string>& GetFaults() const { return myFaults; }
		const std::vector<std::string>& GetRouteMisses() const { return myRouteMisses; }

	private:
		static std::string Where(const GameEyes& someEyes)
		{
			const std::string scene = someEyes.SceneName();
			return scene == "Game" ? scene + " / " + someEyes.LevelName() : scene;
		}

		// A minute's memory is the most it held: one reading a minute would land in a menu one time
		// and in a fight the next, and memory follows what is on the screen.
		void ReadMemory()
		{
			myMinutePeak.megabytes = std::max(myMinutePeak.megabytes, SoakWatch::ReadResidentMegabytes().value_or(0.0));
			myMinutePeak.heapMegabytes = std::max(myMinutePeak.heapMegabytes, SoakWatch::ReadHeapInUseMegabytes());
		}

		// Memory follows the window's size, which random input changes.
		static std::string WindowSize()
		{
			const Vesk::PixelSize client = GetClientSize();
			return std::to_string(client.width) + " x " + std::to_string(client.height);
		}

		int MinutesRun() const
		{
			return myStarted ? static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(
										   std::chrono::steady_clock::now() - myStart)
										   .count())
							 : 0;
		}

		// A stretch of the route whose checkpoints and failure are noted, not raised: replays and the
		// places random input leaves behind are not the first run the checkpoints describe.
		bool Attempt(AutomatedPlayer& aPlayer, const std::string& aName, const std::function<void()>& aStretch)
		{
			testing::TestPartResultArray misses;
			bool reached = true;
			{
				const testing::ScopedFakeTestPartResultReporter reporter(
					testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &misses);
				try
				{
					aStretch();
				}
				catch (const GoalFailed& aFailure)
				{
					aPlayer.GetHands().LetGoOfEverything();
					Miss(aName + " failed: " + aFailure.what());
					reached = false;
				}
			}
			for (int index = 0; index < misses.size(); ++index)
			{
				Miss(aName + ", a checkpoint: " + misses.GetTestPartResult(index).message());
			}
			return reached;
		}

		void Miss(const std::string& aWhat)
		{
			myRouteMisses.push_back("minute " + std::to_string(MinutesRun()) + ": " + aWhat);
			myWatch.Log("route: " + aWhat);
		}

		void Fault(AutomatedPlayer& aPlayer, const std::string& aWhat)
		{
			myFaults.push_back("minute " + std::to_string(MinutesRun()) + ": " + aWhat + " (" +
				aPlayer.Eyes().PlayerStateName() + ", " + aPlayer.Eyes().Statistics() + ")");
			myWatch.Log("FAULT " + myFaults.back());
		}

		// Standing still in the hub, where nothing of the last level or fight may be left: the player is
		// seen and has the input, and the hub holds as many objects as at the last arrival with this
		// progress.
		void CountObjectsInTheHub(AutomatedPlayer& aPlayer)
		{
			const GameEyes& eyes = aPlayer.Eyes();
			aPlayer.GetHands().LetGoOfEverything();
			// A keystone's sequence on arrival belongs to the next stretch, which times it from its first frame.
			const float start = aPlayer.GetSeconds();
			while (!IsInTheHub(eyes) && eyes.SceneName() != "Menu" && aPlayer.GetSeconds() - start < ourArrivalSeconds)
			{
				aPlayer.NextFrame();
			}
			if (!IsInTheHub(eyes) || eyes.PlayerState() != PlayerStateId::NextLevel)
			{
				aPlayer.Wait(ourStandingSeconds);
			}
			if (!IsWalkingInTheHub(eyes))
			{
				myWatch.Log("no count: not walking in the hub but in " + Where(eyes) + ", " + eyes.PlayerStateName() +
					(eyes.IsFading() ? ", fading" : ""));
				return;
			}
			Ptr<Player> player = Player::GetInstance();
			if (!player->GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled())
			{
				Fault(aPlayer, "in the hub the player walks unseen: its model is hidden");
			}
			if (!Player::HasInputFocus())
			{
				Fault(aPlayer, "in the hub the player walks without the input");
			}
			const int progress = eyes.Statistic(PlayerStatsKey::KeystoneProgress);
			const int hearts = eyes.Statistic(PlayerStatsKey::MaxHealth);
			const std::map<std::string, int> names = CountObjectsByName();
			myWatch.AddHubArrival({ MinutesRun(), progress, hearts, Total(names) });
			const auto [first, isFirst] = myFirstArrivals.try_emplace(std::make_pair(progress, hearts), names);
			if (!isFirst && first->second != names)
			{
				myWatch.Log("objects unlike the first arrival with that progress: " + DescribeDifferences(names, first->second));
			}
		}

		// From wherever random input left the game: the popup answered, the pause menu's Main Menu
		// taken, the menu's other screens left with Esc.
		static void ReturnToTheMainMenu(AutomatedPlayer& aPlayer)
		{
			const GameEyes& eyes = aPlayer.Eyes();
			const float start = aPlayer.GetSeconds();
			while (!(eyes.SceneName() == "Menu" && eyes.IsUiShown("Main Menu") && !eyes.IsFading()))
			{
				if (aPlayer.GetSeconds() - start > 60.0f)
				{
					aPlayer.Fail("back to the main menu", "still not there after a minute");
				}
				if (eyes.IsFading() || (eyes.SceneName() != "Menu" && eyes.SceneName() != "Game"))
				{
					aPlayer.NextFrame();
				}
				else if (eyes.SceneName() == "Menu" || eyes.IsUiShown("Ranged Attack Unlocked UI") ||
					(eyes.IsPaused() && !eyes.UiRectangle("Main Menu")))
				{
					aPlayer.Decide(eyes.SceneName() == "Menu" ? "Esc to the main menu" : "a key for the popup or back to the pause menu");
					aPlayer.PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
					aPlayer.Wait(1.0f);
				}
				else if (eyes.IsPaused())
				{
					aPlayer.ClickUi("back to the main menu", "Main Menu");
					aPlayer.Wait(1.0f);
				}
				else
				{
					aPlayer.Decide("Esc to pause");
					aPlayer.PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
					aPlayer.Wait(0.5f);
				}
			}
		}

		// Random input may have left the run short of the third keystone.
		static void PlayBigPortalWhenOpen(AutomatedPlayer& aPlayer)
		{
			if (aPlayer.Eyes().IsBigPortalOpen() == std::optional<bool>(true))
			{
				PlayBigPortal(aPlayer);
			}
			else
			{
				aPlayer.Decide("the big portal is closed: passed over");
			}
		}

		static void PlayFromTheMenuIntoTheHub(AutomatedPlayer& aPlayer)
		{
			aPlayer.ClickUi("into the hub", "Play Button");
			aPlayer.WaitUntil("walking in the hub", [&] { return IsWalkingInTheHub(aPlayer.Eyes()); }, 40.0f);
		}

		int myMinutes;
		SoakWatch myWatch;
		std::chrono::steady_clock::time_point myStart;
		bool myStarted = false;
		int myLastSampledMinute = -1;
		std::chrono::steady_clock::time_point myLastReading;
		SoakWatch::MemorySample myMinutePeak;
		int myLoops = 0;
		std::string myWhere;
		std::map<std::pair<int, int>, std::map<std::string, int>> myFirstArrivals;
		std::vector<std::string> myFaults;
		std::vector<std::string> myRouteMisses;
	};
}

// Run by Tools/soak.sh, never by the suite: TARNWICK_SOAK_MINUTES (60), TARNWICK_SOAK_SEED (1),
// TARNWICK_PLAY_TRACE (1 prints every decision) and
// TARNWICK_SOAK_FOLDER (the log, the CSV and the pictures of failed goals; "soak" in the working
// directory).
TEST(Soak, DISABLED_PlaysAndPlaysAgain)
{
	const int minutes = ReadSetting("TARNWICK_SOAK_MINUTES", 60);
	const std::filesystem::path folder = ReadFolderSetting("TARNWICK_SOAK_FOLDER", "soak");
	Soak soak(minutes, folder);
	std::optional<AutomatedPlayer> player;
	std::optional<RandomInput> random;
	FrameHandOff handOff([&] { soak.Play(*player, *random); });
	player.emplace(handOff, folder);
	player->SetTrace(ReadSetting("TARNWICK_PLAY_TRACE", 0) != 0);
	random.emplace(static_cast<std::uint32_t>(ReadSetting("TARNWICK_SOAK_SEED", 1)), *player);

	GameMainHooks hooks;
	hooks.fixedStep = AutomatedPlayer::ourFrameSeconds;
	hooks.randomSeed = 21;
	bool closing = false;
	hooks.atBarrier = [&] {
		soak.AtBarrier(player->Eyes());
		handOff.AtBarrier();
		if (handOff.HasRouteEnded() && !closing)
		{
			closing = true;
			CloseTheWindow();
		}
	};
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 0, std::chrono::minutes(minutes + 15));
	handOff.End();

	if (const std::exception_ptr failure = handOff.GetFailure())
	{
		try
		{
			std::rethrow_exception(failure);
		}
		catch (const std::exception& anError)
		{
			ADD_FAILURE() << "the soak ended early: " << anError.what();
		}
	}
	EXPECT_TRUE(soak.IsTimeUp()) << "the game ended before the soak's time was up";
	EXPECT_EQ(run.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(run), "");
	for (const std::string& fault : soak.GetFaults())
	{
		ADD_FAILURE() << fault;
	}
	EXPECT_EQ(SoakWatch::JudgeMemory(soak.GetWatch().GetMemorySamples(), minutes, SoakWatch::JudgedFigure()), "");
	EXPECT_EQ(SoakWatch::JudgeHubArrivals(soak.GetWatch().GetHubArrivals()), "");
	std::cout << soak.GetRouteMisses().size() << " goals or checkpoints of the route missed (in the log).\n"
			  << "The soak's log and CSV: " << folder.string() << '\n';
}
