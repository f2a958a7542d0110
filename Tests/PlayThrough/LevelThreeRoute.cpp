#include "AutomatedPlayer.h"
#include "EnemyFight.h"
#include "Route.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourLevel = "Level 3";
	constexpr std::uint32_t ourHubPortal = 2;
	constexpr std::uint32_t ourExitPortal = 1;
	constexpr std::uint32_t ourWayBackPortal = 0;
	constexpr int ourGatePrice = 500;
	constexpr int ourKeystoneIndex = 3;
	// Ways through the level, each out by the landing's portal and in again, and deaths, before the
	// stretch gives up.
	constexpr int ourMostPasses = 5;
	constexpr int ourMostDeaths = 8;
	constexpr float ourCurrencyGateSink = 410.0f;
	// How far an enemy may stand from the player and still be fought where the player is, and how long
	// such a fight may last before the player leaves one it cannot reach.
	constexpr float ourFightRadius = 800.0f;
	constexpr float ourFightSeconds = 40.0f;
	constexpr float ourWithin = 90.0f;
	constexpr float ourWalkSeconds = 60.0f;
	constexpr float ourPickupSeconds = 10.0f;

	// A place on the way up to the currency gate with a crystal cluster to break there, if the currency
	// still falls short.
	struct Stop
	{
		const char* name;
		Vector3f crystals;
		// Where several enemies wait together: the player shows itself there, then falls back along a
		// narrow way to meet them one by one.
		std::optional<Vector3f> lureFrom;
		Vector3f fallBackTo;
	};

	const Stop ourStops[] = {
		{ "the landing", { -3640.0f, 400.0f, -540.0f }, std::nullopt, {} },
		{ "the court's south", { -1790.0f, 400.0f, -1990.0f }, std::nullopt, {} },
		{ "the court's north", { -690.0f, 500.0f, -40.0f }, std::nullopt, {} },
		{ "the terrace's west", { -40.0f, 500.0f, -2190.0f }, Vector3f(-100.0f, 500.0f, -1000.0f), Vector3f(-900.0f, 400.0f, -1000.0f) },
		{ "the terrace's east", { 1410.0f, 500.0f, -2190.0f }, std::nullopt, {} },
		{ "the upper court's west", { 460.0f, 600.0f, 2210.0f }, Vector3f(1150.0f, 600.0f, 1050.0f), Vector3f(1150.0f, 500.0f, 0.0f) },
		{ "the upper court's east", { 2160.0f, 600.0f, 2210.0f }, std::nullopt, {} },
	};
	// The healing station stands on the terrace, by its east crystals.
	constexpr std::size_t ourHealingStop = 4;
	constexpr float ourLureSeconds = 3.0f;
	constexpr float ourLureHalfWidth = 1500.0f;
	constexpr float ourComingSeconds = 8.0f;
	constexpr float ourCrystalClusterRadius = 250.0f;

	// The hub's crystal clusters, whole again at every arrival there, in the order of a round from its
	// portals and back. One pass through this level gives at least this much (its crystals and its
	// enemies); the hub's crystals make up the rest of the gate's price, cheaper than a second pass.
	const Vector3f ourHubCrystals[] = { { 370.0f, 1200.0f, -1300.0f }, { -1830.0f, 1200.0f, 400.0f }, { -730.0f, 1200.0f, 1700.0f } };
	constexpr float ourHubClusterRadius = 200.0f;
	constexpr int ourLeastPassYield = 200;

	const Vector3f ourBeforeTheGate(2200.0f, 600.0f, 1700.0f);
	const Vector3f ourKeystone(3850.0f, 700.0f, 1700.0f);
	constexpr float ourKeystoneReach = 150.0f;

	struct SeenCurrencyGate
	{
		Vector3f position;
		bool paid = false;
	};

	std::optional<SeenCurrencyGate> FindCurrencyGate()
	{
		Ptr<GameObject> object = GameObjectManager::Find("Currency Gate");
		if (object.Expired() || object->IsMarkedForDestroy())
		{
			return std::nullopt;
		}
		Ptr<CurrencyGate> gate = object->GetComponent<CurrencyGate>();
		return SeenCurrencyGate{ object->GetTransform()->GetWorldPosition(), !gate.Expired() && gate->IsPaid() };
	}

	class LevelThree
	{
	public:
		explicit LevelThree(AutomatedPlayer& aPlayer)
			: myPlayer(aPlayer), myEyes(aPlayer.Eyes()), myHands(aPlayer.GetHands()), myFight(aPlayer, ourLevel)
		{
		}

		void Play()
		{
			myPlayer.SetStopOnDeath(true);
			IntoTheLevel();
			if (myEyes.Objects("Keystone").empty())
			{
				myPlayer.Decide("no keystone here: once through the landing, then home");
				Guarded([this] {
					ClearStop(ourStops[0]);
					PauseAndContinue();
				});
				HomeBy(ourWayBackPortal);
			}
			else
			{
				GatherTheGatesPrice();
				PayTheGate();
				TakeTheKeystone();
				HomeBy(ourExitPortal);
				CheckTheKeystoneCameHome();
			}
			myPlayer.SetStopOnDeath(false);
		}

	private:
		int Currency() const { return myEyes.Statistic(PlayerStatsKey::Currency); }

		bool IsInTheLevel() const { return myEyes.IsPlaying() && myEyes.LevelName() == ourLevel; }

		// Runs a part of the level; a death starts it again, up to a point.
		template <typename Action>
		void Guarded(const Action& anAction)
		{
			for (;;)
			{
				try
				{
					anAction();
					return;
				}
				catch (const PlayerDied&)
				{
					WaitForTheRestart();
				}
			}
		}

		void WaitForTheRestart()
		{
			if (++myDeaths > ourMostDeaths)
			{
				myPlayer.Fail("Level 3", "died " + std::to_string(myDeaths) + " times");
			}
			myHands.LetGoOfEverything();
			myFight.Forget();
			myHealed = false;
			myPlayer.Decide("died: the level starts again");
			// The level is built again a frame after the death ends, and fades in.
			int steadyFrames = 0;
			myPlayer.WaitUntil("walking again after a death", [&] {
				steadyFrames = IsInTheLevel() && myEyes.PlayerState() == PlayerStateId::Walk ? steadyFrames + 1 : 0;
				return steadyFrames > 15;
			}, 30.0f);
		}

		void IntoTheLevel()
		{
			if (myEyes.LevelName() == "Hub")
			{
				GatherInTheHub();
				myPlayer.WalkIntoPortal("into the hub's portal 2", ourHubPortal);
			}
			myPlayer.WaitUntil("walking in Level 3", [this] { return IsInTheLevel() && myEyes.PlayerState() == PlayerStateId::Walk; },
				30.0f);
			const std::optional<GameEyes::SeenPortal> arrival = myEyes.Portal(ourWayBackPortal);
			ASSERT_TRUE(arrival.has_value()) << "Level 3's portal 0";
			EXPECT_LT(HorizontalDistance(myEyes.PlayerPosition(), arrival->position), 200.0f) << "the arrival at Level 3's portal 0";
			myPlayer.Decide("arrived in Level 3 with " + myEyes.Statistics());
			myFight.Forget();
			myHealed = false;
		}

		// Breaks the hub's crystals, a cluster at a time, while the currency in hand and a pass through
		// the level would still fall short of the gate's price.
		void GatherInTheHub()
		{
			if (myEyes.Statistic(PlayerStatsKey::KeystoneProgress) >= ourKeystoneIndex)
			{
				return;
			}
			for (const Vector3f& cluster : ourHubCrystals)
			{
				if (Currency() + ourLeastPassYield >= ourGatePrice)
				{
					break;
				}
				myPlayer.BreakAllNear("the hub's crystals", "Currency Crystal", cluster, ourHubClusterRadius);
			}
			WaitForThePickups();
		}

		void GoTo(const std::string& aGoal, const Vector3f& aSpot, const float& aWithin = ourWithin)
		{
			myPlayer.WalkTo(aGoal, aSpot, aWithin, ourWalkSeconds);
		}

		FightArea AboutThePlayer() const { return FightArea::Around(myEyes.PlayerPosition(), ourFightRadius); }

		// Fights the enemies about the player until none is left there; one that cannot be reached is
		// left behind after a while.
		void FightEnemiesAbout()
		{
			const FightArea about = AboutThePlayer();
			const float start = myPlayer.GetSeconds();
			const auto tooLong = [&] { return myPlayer.GetSeconds() - start > ourFightSeconds; };
			myFight.Fight("the enemies about the player", about, about, myEyes.PlayerPosition(),
				[&] { return myFight.IsClear(about) || tooLong(); }, ourFightSeconds * 2.0f);
			if (tooLong())
			{
				myPlayer.Decide("left the fight unfinished");
			}
		}

		// Shows itself until an enemy stirs, then falls back and fights them as they come.
		void Lure(const Stop& aStop)
		{
			GoTo(std::string("show itself at ") + aStop.name, *aStop.lureFrom);
			std::vector<Vector3f> before;
			for (const GameEyes::SeenEnemy& enemy : myEyes.Enemies())
			{
				before.push_back(enemy.position);
			}
			const auto stirred = [&] {
				const std::vector<GameEyes::SeenEnemy> now = myEyes.Enemies();
				for (std::size_t index = 0; index < now.size() && index < before.size(); ++index)
				{
					if (HorizontalDistance(now[index].position, before[index]) > 50.0f)
					{
						return true;
					}
				}
				return false;
			};
			myFight.FramesUntil(stirred, ourLureSeconds);
			GoTo("fall back from " + std::string(aStop.name), aStop.fallBackTo);
			myFight.FramesUntil([&] { return !myFight.IsClear(AboutThePlayer()); }, ourComingSeconds);
			FightEnemiesAbout();
		}

		void ClearStop(const Stop& aStop)
		{
			if (aStop.lureFrom && !myFight.IsClear(FightArea::Around(*aStop.lureFrom, ourLureHalfWidth)))
			{
				Lure(aStop);
			}
			GoTo(std::string("to ") + aStop.name, aStop.crystals, ourCrystalClusterRadius);
			FightEnemiesAbout();
			if (Currency() < ourGatePrice)
			{
				myPlayer.BreakAllNear(std::string("the crystals at ") + aStop.name, "Currency Crystal", aStop.crystals, ourCrystalClusterRadius,
					[this] { FightEnemiesAbout(); });
			}
		}

		void PauseAndContinue()
		{
			if (myPaused)
			{
				return;
			}
			myPlayer.Decide("pause");
			myHands.StopSteering();
			myPlayer.PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
			myPlayer.WaitUntil("paused", [this] { return myEyes.IsPaused(); }, 2.0f);
			// Running while paused goes nowhere: the pause menu has the input and the game's time stands.
			const Vector3f before = myEyes.PlayerPosition();
			myHands.SetKey(SDL_SCANCODE_W, SDLK_w, true);
			myPlayer.Wait(1.0f);
			myHands.SetKey(SDL_SCANCODE_W, SDLK_w, false);
			EXPECT_LT(HorizontalDistance(before, myEyes.PlayerPosition()), 1.0f) << "the player moved while paused";
			myPlayer.ClickUi("continue", "Continue");
			myPlayer.WaitUntil("running again", [this] { return !myEyes.IsPaused(); }, 2.0f);
			myPaused = true;
		}

		// Up to the currency gate, breaking crystals and fighting on the way until the price is in
		// hand; short of it, home by the landing's portal and in again for a level built afresh.
		void GatherTheGatesPrice()
		{
			for (int pass = 1; pass <= ourMostPasses;)
			{
				bool atTheGate = false;
				try
				{
					for (const Stop& stop : ourStops)
					{
						ClearStop(stop);
						PauseAndContinue();
						// The terrace's station gives its health once a life.
						if (&stop == &ourStops[ourHealingStop] && !myHealed)
						{
							myHealed = myPlayer.HealAtTheStation("heal at the terrace's station");
						}
					}
					WaitForThePickups();
					GoTo("to the currency gate", ourBeforeTheGate);
					FightEnemiesAbout();
					atTheGate = Currency() >= ourGatePrice;
					if (!atTheGate)
					{
						myPlayer.Decide("currency " + std::to_string(Currency()) + " short of the gate: out and in again");
						HomeBy(ourWayBackPortal);
						IntoTheLevel();
						++pass;
					}
				}
				catch (const PlayerDied&)
				{
					WaitForTheRestart();
				}
				if (atTheGate)
				{
					return;
				}
			}
			myPlayer.Fail("the currency gate's price", "still short after " + std::to_string(ourMostPasses) + " passes");
		}

		// Currency on its way to the player still counts: let it arrive.
		void WaitForThePickups()
		{
			myFight.FramesUntil([this] { return myEyes.Objects("Currency Pickup").empty(); }, ourPickupSeconds);
		}

		void PayTheGate()
		{
			Guarded([this] {
				if (!FindCurrencyGate() || FindCurrencyGate()->paid)
				{
					return;
				}
				GoTo("to the currency gate", ourBeforeTheGate);
				FightEnemiesAbout();
				WaitForThePickups();
				const int before = Currency();
				const float closedHeight = FindCurrencyGate()->position.y;
				myPlayer.Decide("pay the gate with " + std::to_string(before));
				myPlayer.Strike("pay the currency gate", "Currency Gate", [] { return FindCurrencyGate()->paid; }, 20.0f);
				if (!FindCurrencyGate()->paid)
				{
					myPlayer.Fail("pay the currency gate", "it took no payment");
				}
				EXPECT_EQ(Currency(), before - ourGatePrice) << "the currency after paying the gate";
				myPlayer.WaitUntil("the currency gate sunk",
					[&] { return FindCurrencyGate()->position.y <= closedHeight - ourCurrencyGateSink + 1.0f; }, 6.0f);
			});
			if (!FindCurrencyGate() || !FindCurrencyGate()->paid)
			{
				myPlayer.Fail("pay the currency gate", "it stands unpaid");
			}
		}

		void TakeTheKeystone()
		{
			Guarded([this] {
				if (const std::optional<SeenCurrencyGate> gate = FindCurrencyGate(); gate && !gate->paid)
				{
					// A death rebuilt the level with the gate shut again and the price gone.
					GatherTheGatesPrice();
					PayTheGate();
				}
				GoTo("to the keystone", ourKeystone, ourKeystoneReach);
				myPlayer.WaitUntil("the keystone taken",
					[this] { return myEyes.Statistic(PlayerStatsKey::KeystoneProgress) == ourKeystoneIndex; }, 3.0f);
			});
		}

		// Out by a portal of the level to the hub, walking in the hub again.
		void HomeBy(const std::uint32_t& aPortal)
		{
			Guarded([&] { myPlayer.WalkIntoPortal("into portal " + std::to_string(aPortal), aPortal); });
			myHands.LetGoOfEverything();
			myPlayer.WaitUntil("walking in the hub",
				[this] { return myEyes.IsPlaying() && myEyes.LevelName() == "Hub" && myEyes.PlayerState() == PlayerStateId::Walk; }, 30.0f);
		}

		void CheckTheKeystoneCameHome()
		{
			EXPECT_EQ(myEyes.Statistic(PlayerStatsKey::KeystoneProgress), ourKeystoneIndex) << "the keystone progress after Level 3";
			EXPECT_EQ(myEyes.IsBigPortalOpen(), std::optional<bool>(true)) << "the big portal after Level 3's keystone came home";
		}

		AutomatedPlayer& myPlayer;
		const GameEyes& myEyes;
		Hands& myHands;
		EnemyFight myFight;
		bool myPaused = false;
		bool myHealed = false;
		int myDeaths = 0;
	};
}

void PlayLevelThree(AutomatedPlayer& aPlayer)
{
	LevelThree(aPlayer).Play();
}
