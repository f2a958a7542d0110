#include "AutomatedPlayer.h"
#include "PathSearch.h"
#include "Route.h"
#include "WalkGridMap.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_mouse.h>
#include <SDL_scancode.h>

#include <optional>
#include <stdexcept>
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
	// Near enough for a swing: it lands 150 units ahead of the player and lunges a little further.
	constexpr float ourSwingReach = 170.0f;
	// How far an enemy may stand from the player and still be fought where the player is.
	constexpr float ourFightRadius = 800.0f;
	constexpr float ourStuckSeconds = 1.5f;
	// The charged swing lands 200 units ahead, 200 wide.
	constexpr float ourChargedReach = 250.0f;
	// Nearer than this an enemy is struck rather than shot.
	constexpr float ourStrikeFrom = 300.0f;
	constexpr int ourFramesBetweenShots = 6;
	constexpr int ourFlyingKind = 0;
	constexpr float ourWithin = 90.0f;
	constexpr float ourWalkSeconds = 60.0f;
	// Frames between two plans of the way to a spot that may move.
	constexpr int ourPlanFrames = 15;
	// A turn of the way counts as passed this near.
	constexpr float ourTurnPassed = 60.0f;

	// The player died and the level was built again around it, at the landing.
	class LevelRestarted : public std::runtime_error
	{
	public:
		LevelRestarted() : std::runtime_error("the player died") {}
	};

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
	const Vector3f ourHealingStation(1450.0f, 500.0f, -550.0f);
	// The healing station stands on the terrace, by its east crystals.
	constexpr std::size_t ourHealingStop = 4;
	constexpr float ourLureSeconds = 3.0f;
	constexpr float ourLureRadius = 1500.0f;
	constexpr float ourComingSeconds = 8.0f;
	constexpr float ourCrystalClusterRadius = 250.0f;

	const Vector3f ourBeforeTheGate(2200.0f, 600.0f, 1700.0f);
	const Vector3f ourCurrencyGate(2400.0f, 600.0f, 1700.0f);
	// The gate closes the way east until paid; the grid does not know of it.
	const PathBlocker ourUnpaidGate{ ourCurrencyGate, 60.0f, 260.0f };
	const Vector3f ourKeystone(3850.0f, 700.0f, 1700.0f);
	constexpr float ourKeystoneReach = 150.0f;

	struct SeenCrystal
	{
		Vector3f position;
		int stage = 0;
	};

	// The crystals of the level, broken ones included: they stay where they broke.
	std::vector<SeenCrystal> Crystals()
	{
		std::vector<SeenCrystal> crystals;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object.Expired() || object->IsMarkedForDestroy() || object->GetName() != "Currency Crystal")
			{
				continue;
			}
			if (Ptr<CurrencyCrystal> crystal = object->GetComponent<CurrencyCrystal>(); !crystal.Expired())
			{
				crystals.push_back({ object->GetTransform()->GetWorldPosition(), crystal->GetStage() });
			}
		}
		return crystals;
	}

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
		explicit LevelThree(AutomatedPlayer& aPlayer) : myPlayer(aPlayer), myEyes(aPlayer.Eyes()), myHands(aPlayer.GetHands()) {}

		void Play()
		{
			IntoTheLevel();
			if (myEyes.Objects("Keystone").empty())
			{
				myPlayer.Decide("no keystone here: once through the landing, then home");
				Guarded([this] {
					ClearStop(ourStops[0]);
					PauseAndContinue();
				});
				HomeBy(ourWayBackPortal);
				return;
			}
			GatherTheGatesPrice();
			PayTheGate();
			TakeTheKeystone();
			HomeBy(ourExitPortal);
			CheckTheKeystoneCameHome();
		}

	private:
		int Currency() const { return myEyes.Statistic(PlayerStatsKey::Currency); }

		bool IsInTheLevel() const { return myEyes.IsPlaying() && myEyes.LevelName() == ourLevel; }

		// The player died: the level restarts at the landing.
		void ThrowIfDied() const
		{
			if (myEyes.PlayerState() == PlayerStateId::Death)
			{
				throw LevelRestarted();
			}
		}

		void NextFrame()
		{
			myPlayer.NextFrame();
			ThrowIfDied();
		}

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
				catch (const LevelRestarted&)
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
				myPlayer.WalkIntoPortal("into the hub's portal 2", ourHubPortal);
			}
			myPlayer.WaitUntil("walking in Level 3", [this] { return IsInTheLevel() && myEyes.PlayerState() == PlayerStateId::Walk; },
				30.0f);
			const std::optional<GameEyes::SeenPortal> arrival = myEyes.Portal(ourWayBackPortal);
			ASSERT_TRUE(arrival.has_value()) << "Level 3's portal 0";
			EXPECT_LT(HorizontalDistance(myEyes.PlayerPosition(), arrival->position), 200.0f) << "the arrival at Level 3's portal 0";
			myPlayer.Decide("arrived in Level 3 with " + myEyes.Statistics());
			myHealed = false;
		}

		const WalkGridMap& Map()
		{
			if (myMapLevel != myEyes.LevelName())
			{
				myMap.emplace(WalkGridMap::Load(myEyes.LevelName()));
				myMapLevel = myEyes.LevelName();
				myWay.clear();
			}
			return *myMap;
		}

		std::vector<PathBlocker> Blockers() const
		{
			const std::optional<SeenCurrencyGate> gate = FindCurrencyGate();
			return gate && !gate->paid ? std::vector<PathBlocker>{ ourUnpaidGate } : std::vector<PathBlocker>{};
		}

		// Where to run next on the way to the spot: the next turn of a way planned over the walk grid,
		// planned again now and then since the spot may move, or the spot itself where the grid knows
		// no way.
		Vector3f NextStepToward(const Vector3f& aSpot)
		{
			const Vector3f player = myEyes.PlayerPosition();
			if (--myPlanFramesLeft <= 0 || HorizontalDistance(myWayEnd, aSpot) > ourTurnPassed)
			{
				std::optional<std::vector<Vector3f>> way = FindPath(Map(), player, aSpot, Blockers());
				myWay = way ? std::move(*way) : std::vector<Vector3f>{};
				myWayEnd = aSpot;
				myPlanFramesLeft = ourPlanFrames;
			}
			while (myWay.size() > 1 && HorizontalDistance(player, myWay.front()) < ourTurnPassed)
			{
				myWay.erase(myWay.begin());
			}
			return myWay.empty() ? aSpot : myWay.front();
		}

		// Runs along the planned way until the condition holds; stuck, it swings at whatever is in the
		// way and plans again.
		template <typename Condition>
		void RunUntil(const std::string& aGoal, const Vector3f& aSpot, const Condition& aCondition)
		{
			myPlayer.Decide("walk: " + aGoal);
			myPlanFramesLeft = 0;
			const float start = myPlayer.GetSeconds();
			float progressAt = start;
			float closest = HorizontalDistance(myEyes.PlayerPosition(), aSpot);
			while (!aCondition())
			{
				if (myPlayer.GetSeconds() - start > ourWalkSeconds)
				{
					myPlayer.Fail(aGoal, "not reached within " + std::to_string(ourWalkSeconds) + " s");
				}
				const float distance = HorizontalDistance(myEyes.PlayerPosition(), aSpot);
				if (distance < closest - 20.0f)
				{
					closest = distance;
					progressAt = myPlayer.GetSeconds();
				}
				const Vector3f step = NextStepToward(aSpot);
				if (myPlayer.GetSeconds() - progressAt > ourStuckSeconds)
				{
					myPlayer.Decide("stuck on the way: swing and plan again");
					SwingAt(step);
					myPlanFramesLeft = 0;
					progressAt = myPlayer.GetSeconds();
					continue;
				}
				myHands.SteerToward(myEyes.PlayerPosition(), step);
				NextFrame();
			}
			myHands.StopSteering();
		}

		void GoTo(const std::string& aGoal, const Vector3f& aSpot, const float& aWithin = ourWithin)
		{
			RunUntil(aGoal, aSpot, [&] { return HorizontalDistance(myEyes.PlayerPosition(), aSpot) <= aWithin; });
		}

		// Turns toward the spot through the reticle and swings once; back in Walk afterwards.
		void SwingAt(const Vector3f& aTarget)
		{
			myHands.StopSteering();
			myHands.MouseOverSpot(myEyes.PlayerPosition(), aTarget);
			for (int frame = 0; frame < 3; ++frame)
			{
				NextFrame();
			}
			myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
			NextFrame();
			NextFrame();
			myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
			WaitForWalk();
		}

		// Runs up to the target and swings at it until it is done with; false when the way there stays
		// blocked or the time runs out.
		template <typename Target, typename Done>
		bool StrikeUntil(const std::string& aWhat, const Target& aTarget, const Done& aDone, const float& aLimitSeconds)
		{
			myPlayer.Decide("strike " + aWhat);
			myPlanFramesLeft = 0;
			const float start = myPlayer.GetSeconds();
			float progressAt = start;
			float closest = HorizontalDistance(myEyes.PlayerPosition(), aTarget());
			while (!aDone())
			{
				if (myPlayer.GetSeconds() - start > aLimitSeconds)
				{
					myHands.StopSteering();
					myPlayer.Decide("gave up on " + aWhat);
					return false;
				}
				const Vector3f target = aTarget();
				const float distance = HorizontalDistance(myEyes.PlayerPosition(), target);
				if (distance < closest - 20.0f)
				{
					closest = distance;
					progressAt = myPlayer.GetSeconds();
				}
				const bool stuck = myPlayer.GetSeconds() - progressAt > ourStuckSeconds;
				if (distance <= ourSwingReach || stuck)
				{
					// A swing also clears whatever stands in the way.
					SwingAt(target);
					progressAt = myPlayer.GetSeconds();
					closest = HorizontalDistance(myEyes.PlayerPosition(), target);
				}
				else
				{
					myHands.SteerToward(myEyes.PlayerPosition(), NextStepToward(target));
					NextFrame();
				}
			}
			myHands.StopSteering();
			return true;
		}

		// The live enemy nearest the spot within the radius; about the player by default.
		std::optional<GameEyes::SeenEnemy> NearestEnemy(const std::optional<Vector3f>& aSpot = std::nullopt,
			const float& aRadius = ourFightRadius) const
		{
			std::optional<GameEyes::SeenEnemy> nearest;
			const Vector3f spot = aSpot.value_or(myEyes.PlayerPosition());
			for (const GameEyes::SeenEnemy& enemy : myEyes.Enemies())
			{
				const float distance = HorizontalDistance(spot, enemy.position);
				if (enemy.health > 0 && distance <= aRadius && (!nearest || distance < HorizontalDistance(spot, nearest->position)))
				{
					nearest = enemy;
				}
			}
			return nearest;
		}

		int PlayerClip() const { return Player::GetInstance()->GetAnimator()->GetCurrentClip(); }

		void WaitForWalk()
		{
			const float start = myPlayer.GetSeconds();
			while (myEyes.PlayerState() != PlayerStateId::Walk && myPlayer.GetSeconds() - start < 4.0f)
			{
				NextFrame();
			}
		}

		// Holds the swing through its wind-up: twice the damage over a wider reach, and the enemy reels.
		void ChargedSwingAt(const Vector3f& aTarget)
		{
			myHands.StopSteering();
			myHands.MouseOverSpot(myEyes.PlayerPosition(), aTarget);
			for (int frame = 0; frame < 3; ++frame)
			{
				NextFrame();
			}
			myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
			const float start = myPlayer.GetSeconds();
			do
			{
				NextFrame();
			} while (PlayerClip() != PlayerClipId::ChargeAttack && myPlayer.GetSeconds() - start < 3.0f &&
				(myPlayer.GetSeconds() - start < 0.2f || myEyes.PlayerState() == PlayerStateId::MeleeAttack));
			myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
			WaitForWalk();
		}

		// Aims at the enemy and fires while it comes and the ammunition lasts, a shot as soon as the last
		// one has left.
		void ShootWhileItComes()
		{
			myHands.StopSteering();
			myHands.SetMouseButton(SDL_BUTTON_RIGHT, true);
			const float start = myPlayer.GetSeconds();
			int sinceShot = ourFramesBetweenShots;
			for (std::optional<GameEyes::SeenEnemy> enemy = NearestEnemy();
				 enemy && myEyes.Statistic(PlayerStatsKey::Ammo) > 0 && myPlayer.GetSeconds() - start < 5.0f &&
				 HorizontalDistance(myEyes.PlayerPosition(), enemy->position) > ourStrikeFrom;
				 enemy = NearestEnemy())
			{
				myHands.MouseOverSpot(myEyes.PlayerPosition(), enemy->position);
				const bool aiming = myEyes.PlayerState() == PlayerStateId::RangedAttack;
				const bool fire = aiming && sinceShot >= ourFramesBetweenShots;
				myHands.SetMouseButton(SDL_BUTTON_LEFT, fire);
				sinceShot = fire ? 0 : sinceShot + 1;
				NextFrame();
			}
			myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
			myHands.SetMouseButton(SDL_BUTTON_RIGHT, false);
			WaitForWalk();
		}

		// Fights the enemies about the player, the nearest first: shots while they come and the
		// ammunition lasts; then charged swings at the grounded ones, which keep them reeling, and
		// quick ones at the fliers.
		void FightEnemiesAbout()
		{
			constexpr float limit = 40.0f;
			const float start = myPlayer.GetSeconds();
			float progressAt = start;
			float closest = ourFightRadius;
			for (std::optional<GameEyes::SeenEnemy> enemy = NearestEnemy(); enemy; enemy = NearestEnemy())
			{
				if (myPlayer.GetSeconds() - start > limit)
				{
					myHands.StopSteering();
					myPlayer.Decide("left the fight unfinished");
					return;
				}
				const float distance = HorizontalDistance(myEyes.PlayerPosition(), enemy->position);
				if (distance < closest - 20.0f)
				{
					closest = distance;
					progressAt = myPlayer.GetSeconds();
				}
				const bool stuck = myPlayer.GetSeconds() - progressAt > ourStuckSeconds;
				const std::string health = " (health " + std::to_string(enemy->health) + ")";
				if (myEyes.Statistic(PlayerStatsKey::Ammo) > 0 && distance > ourStrikeFrom)
				{
					myPlayer.Decide("shoot " + enemy->name + health);
					ShootWhileItComes();
				}
				else if (distance <= ourChargedReach || stuck)
				{
					myPlayer.Decide("swing at " + enemy->name + health);
					if (enemy->kind == ourFlyingKind)
					{
						SwingAt(enemy->position);
					}
					else
					{
						ChargedSwingAt(enemy->position);
					}
					progressAt = myPlayer.GetSeconds();
					closest = HorizontalDistance(myEyes.PlayerPosition(), enemy->position);
				}
				else
				{
					myHands.SteerToward(myEyes.PlayerPosition(), NextStepToward(enemy->position));
					NextFrame();
				}
			}
			myHands.StopSteering();
		}

		std::optional<SeenCrystal> WholeCrystalNear(const Vector3f& aCentre) const
		{
			std::optional<SeenCrystal> nearest;
			const Vector3f player = myEyes.PlayerPosition();
			for (const SeenCrystal& crystal : Crystals())
			{
				if (crystal.stage < 2 && HorizontalDistance(crystal.position, aCentre) <= ourCrystalClusterRadius &&
					(!nearest || HorizontalDistance(player, crystal.position) < HorizontalDistance(player, nearest->position)))
				{
					nearest = crystal;
				}
			}
			return nearest;
		}

		void BreakCrystalsNear(const Vector3f& aCentre)
		{
			for (std::optional<SeenCrystal> crystal = WholeCrystalNear(aCentre); crystal; crystal = WholeCrystalNear(aCentre))
			{
				const Vector3f spot = crystal->position;
				const auto broken = [&] {
					for (const SeenCrystal& seen : Crystals())
					{
						if (HorizontalDistance(seen.position, spot) < 1.0f)
						{
							return seen.stage >= 2;
						}
					}
					return true;
				};
				if (!StrikeUntil("a crystal", [&] { return spot; }, broken, 20.0f))
				{
					return;
				}
				FightEnemiesAbout();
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
			const float start = myPlayer.GetSeconds();
			while (!stirred() && myPlayer.GetSeconds() - start < ourLureSeconds)
			{
				NextFrame();
			}
			GoTo("fall back from " + std::string(aStop.name), aStop.fallBackTo);
			const float fallenBack = myPlayer.GetSeconds();
			while (!NearestEnemy() && myPlayer.GetSeconds() - fallenBack < ourComingSeconds)
			{
				NextFrame();
			}
			FightEnemiesAbout();
		}

		// Drains the healing station for its health pickup, when hurt.
		void HealIfHurt()
		{
			if (myHealed || myEyes.Statistic(PlayerStatsKey::Health) >= myEyes.Statistic(PlayerStatsKey::MaxHealth))
			{
				return;
			}
			myHealed = true;
			const int health = myEyes.Statistic(PlayerStatsKey::Health);
			StrikeUntil("the healing station", [] { return ourHealingStation; },
				[&] { return myEyes.Statistic(PlayerStatsKey::Health) > health; }, 5.0f);
		}

		void ClearStop(const Stop& aStop)
		{
			if (aStop.lureFrom && NearestEnemy(*aStop.lureFrom, ourLureRadius))
			{
				Lure(aStop);
			}
			GoTo(std::string("to ") + aStop.name, aStop.crystals, ourCrystalClusterRadius);
			FightEnemiesAbout();
			if (Currency() < ourGatePrice)
			{
				BreakCrystalsNear(aStop.crystals);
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
						if (&stop == &ourStops[ourHealingStop])
						{
							HealIfHurt();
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
				catch (const LevelRestarted&)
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
			const float start = myPlayer.GetSeconds();
			while (!myEyes.Objects("Currency Pickup").empty() && myPlayer.GetSeconds() - start < 10.0f)
			{
				NextFrame();
			}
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
				if (!StrikeUntil("the currency gate", [] { return ourCurrencyGate; }, [] { return FindCurrencyGate()->paid; }, 20.0f))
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
			Guarded([&] {
				myPlayer.WalkIntoPortal("into portal " + std::to_string(aPortal), aPortal,
					[this] { return myEyes.PlayerState() == PlayerStateId::Death; });
				ThrowIfDied();
			});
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
		bool myPaused = false;
		bool myHealed = false;
		int myDeaths = 0;
		std::optional<WalkGridMap> myMap;
		std::string myMapLevel;
		std::vector<Vector3f> myWay;
		Vector3f myWayEnd;
		int myPlanFramesLeft = 0;
	};
}

void PlayLevelThree(AutomatedPlayer& aPlayer)
{
	LevelThree(aPlayer).Play();
}
