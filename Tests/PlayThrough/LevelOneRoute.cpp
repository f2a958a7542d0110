#include "AutomatedPlayer.h"
#include "EnemyFight.h"
#include "PathSearch.h"
#include "PortalArrival.h"
#include "Route.h"
#include "WalkGridMap.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_mouse.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Where Level 1's fights and crystals are, from its layout: the entry hall's crystals, the
	// courtyard behind the crate corridor and the gallery above it.
	const Vector3f ourEntryCrystals(-430.0f, 600.0f, -2750.0f);
	constexpr float ourEntryReach = 400.0f;
	const Vector3f ourCourtyardEntrance(0.0f, 600.0f, -1100.0f);
	const Vector3f ourCourtyard(0.0f, 600.0f, -200.0f);
	constexpr float ourCourtyardReach = 1450.0f;
	constexpr FightArea ourCourtyardFight{ -1400.0f, -1300.0f, 1400.0f, 900.0f };
	const Vector3f ourGallery(-200.0f, 700.0f, 1500.0f);
	constexpr float ourGalleryReach = 1300.0f;
	constexpr FightArea ourGalleryFight{ -1600.0f, 900.0f, 1000.0f, 2100.0f };

	// A crate blocks a way that passes within this of its middle, across X or Z: its half width
	// and the player's body.
	constexpr float ourCrateBlockReach = 100.0f;
	// The player is put at the arrival spot; the first frames of the scene may move it a little.
	constexpr float ourArrivalTolerance = 30.0f;
	// The health upgrade is taken within 30 units of its origin.
	constexpr float ourUpgradeReach = 15.0f;
	constexpr float ourPopupDistance = 600.0f;
	constexpr float ourPopupLeastSeconds = 2.0f;
	constexpr float ourSequenceSeconds = 6.0f;
	constexpr float ourRebuildSeconds = 0.2f;
	// The level is walked again from its arrival after a death, at most this often.
	constexpr int ourLevelPasses = 3;

	const std::string ourPopupName = "Ranged Attack Unlocked UI";

	std::string Where(const Vector3f& aSpot)
	{
		std::ostringstream text;
		text << "(" << static_cast<int>(aSpot.x) << ", " << static_cast<int>(aSpot.z) << ")";
		return text.str();
	}

	std::vector<GameEyes::SeenObject> ObjectsWithin(const GameEyes& someEyes, const std::string& aName, const Vector3f& aSpot,
		const float& aReach)
	{
		std::vector<GameEyes::SeenObject> within = someEyes.Objects(aName);
		std::erase_if(within, [&](const GameEyes::SeenObject& anObject) { return HorizontalDistance(aSpot, anObject.position) > aReach; });
		return within;
	}

	bool IsInLevel(const GameEyes& someEyes, const std::string& aLevel)
	{
		return someEyes.IsPlaying() && someEyes.LevelName() == aLevel;
	}

	// Waits for the level to show and checks that the player stands where its portal of that index
	// puts an arriving player.
	void ArriveAt(AutomatedPlayer& aPlayer, const std::string& aLevel, const std::uint32_t& anIndex)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		aPlayer.WaitUntil("arrive in " + aLevel, [&] { return eyes.SceneName() == "Game" && eyes.LevelName() == aLevel && eyes.HasPlayer(); },
			15.0f);
		const std::optional<PortalArrival> arrival = FindPortalArrival(anIndex);
		ASSERT_TRUE(arrival.has_value()) << aLevel << " has no portal " << anIndex;
		EXPECT_LT(HorizontalDistance(eyes.PlayerPosition(), arrival->spot), ourArrivalTolerance)
			<< "the arrival in " << aLevel << " at its portal " << anIndex << ": the player stands at " << Where(eyes.PlayerPosition());
	}

	struct CrateInTheWay
	{
		GameEyes::SeenObject crate;
		// Where the way, walked from its start, comes that near the crate: the spot to strike it from.
		Vector3f approach;
	};

	// The first crate a way runs into, walked from aFrom.
	std::optional<CrateInTheWay> FirstCrateOn(const std::vector<Vector3f>& aWay, const Vector3f& aFrom,
		const std::vector<GameEyes::SeenObject>& someCrates)
	{
		constexpr float step = 10.0f;
		Vector3f at = aFrom;
		for (const Vector3f& next : aWay)
		{
			const float length = HorizontalDistance(at, next);
			for (float along = 0.0f; along <= length; along += step)
			{
				const Vector3f point = length > 0.0f ? at + (next - at) * (along / length) : at;
				for (const GameEyes::SeenObject& crate : someCrates)
				{
					if (std::abs(crate.position.x - point.x) < ourCrateBlockReach && std::abs(crate.position.z - point.z) < ourCrateBlockReach)
					{
						return CrateInTheWay{ crate, point };
					}
				}
			}
			at = next;
		}
		return std::nullopt;
	}

	// Until a way to the spot runs clear of crates: walks up to the first crate on the way through
	// them and breaks it.
	void BreakTheCratesInTheWay(AutomatedPlayer& aPlayer, const std::string& aGoal, const Vector3f& aSpot, const float& aLimitSeconds)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const WalkGridMap map = WalkGridMap::Load(eyes.LevelName());
		const float start = aPlayer.GetSeconds();
		while (!FindPath(map, eyes.PlayerPosition(), aSpot, eyes.Blockers(true)))
		{
			const float left = aLimitSeconds - (aPlayer.GetSeconds() - start);
			const std::optional<std::vector<Vector3f>> way = FindPath(map, eyes.PlayerPosition(), aSpot, eyes.Blockers(false));
			if (!way || left <= 0.0f)
			{
				aPlayer.Fail(aGoal, way ? "not reached in time" : "no way to " + Where(aSpot) + ", crates or not");
			}
			const std::optional<CrateInTheWay> blocking = FirstCrateOn(*way, eyes.PlayerPosition(), eyes.Objects("Crate"));
			if (!blocking)
			{
				aPlayer.Fail(aGoal, "the way to " + Where(aSpot) + " is shut, yet no crate stands on it");
			}
			aPlayer.Decide("break the crate at " + Where(blocking->crate.position));
			aPlayer.WalkTo(aGoal + ": up to the crate at " + Where(blocking->crate.position), blocking->approach, 40.0f, left);
			aPlayer.Strike(aGoal, "Crate", {}, aLimitSeconds - (aPlayer.GetSeconds() - start));
		}
	}

	// Breaks every whole crystal within the reach of the spot and waits for the currency they drop.
	void BreakTheCrystalsNear(AutomatedPlayer& aPlayer, const std::string& aGoal, const Vector3f& aSpot, const float& aReach)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		aPlayer.BreakAllNear(aGoal, "Currency Crystal", aSpot, aReach);
		aPlayer.WaitUntil(aGoal + ": the currency collected", [&] { return eyes.Objects("Currency Pickup").empty(); }, 10.0f);
	}

	// On a planned way up to the nearest object of that name: a strike goes straight at what is near,
	// and the gallery's parapet stands between it and the courtyard below.
	void WalkUpTo(AutomatedPlayer& aPlayer, const std::string& aGoal, const std::string& aName)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::optional<GameEyes::SeenObject> target = eyes.Nearest(aName, eyes.PlayerPosition());
		if (!target)
		{
			aPlayer.Fail(aGoal, "Level 1 holds no \"" + aName + "\"");
		}
		aPlayer.WalkTo(aGoal + ": up to it", target->position, AutomatedPlayer::ourStrikeFrom, 60.0f);
	}

	// Walks onto the health upgrade; one more heart.
	void TakeTheHealthUpgrade(AutomatedPlayer& aPlayer)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::optional<GameEyes::SeenObject> upgrade = eyes.Nearest("Health Upgrade", eyes.PlayerPosition());
		if (!upgrade)
		{
			aPlayer.Fail("take the health upgrade", "Level 1 holds no health upgrade");
		}
		const int hearts = eyes.Statistic(PlayerStatsKey::MaxHealth);
		aPlayer.WalkUntil("take the health upgrade", upgrade->position,
			[&] { return eyes.Statistic(PlayerStatsKey::MaxHealth) > hearts; }, 40.0f);
		EXPECT_EQ(eyes.Statistic(PlayerStatsKey::MaxHealth), hearts + 1) << "one more heart from the health upgrade";
		EXPECT_EQ(eyes.Statistic(PlayerStatsKey::Health), hearts + 1) << "the health upgrade heals fully";
		aPlayer.WaitUntil("after picking up the health upgrade", [&] { return eyes.PlayerState() == PlayerStateId::Walk; }, 5.0f);
	}

	// Strikes the switch and waits for the gate it opens.
	void OpenTheGateBySwitch(AutomatedPlayer& aPlayer)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::vector<GameEyes::SeenSwitch> switches = eyes.Switches();
		if (switches.empty())
		{
			aPlayer.Fail("strike the switch", "Level 1 holds no switch");
		}
		const std::uint32_t gateId = switches.front().gateId;
		const auto gateState = [&] {
			for (const GameEyes::SeenGate& gate : eyes.Gates())
			{
				if (gate.id == gateId)
				{
					return gate.state;
				}
			}
			return -1;
		};
		ASSERT_NE(gateState(), -1) << "the switch's gate " << gateId << " is not in the level";
		if (gateState() == 2)
		{
			aPlayer.Decide("the sanctum gate stands open");
			return;
		}
		WalkUpTo(aPlayer, "strike the switch", "Switch");
		aPlayer.Strike("strike the switch", "Switch", [&] { return eyes.Switches().front().lit; }, 40.0f);
		aPlayer.WaitUntil("the switch's gate open", [&] { return gateState() == 2; }, 8.0f);
	}

	void TakeTheKeystone(AutomatedPlayer& aPlayer)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::optional<GameEyes::SeenObject> keystone = eyes.Nearest("Keystone", eyes.PlayerPosition());
		if (!keystone)
		{
			aPlayer.Decide("no keystone: taken on an earlier run");
			EXPECT_GE(eyes.Statistic(PlayerStatsKey::KeystoneProgress), 1) << "Level 1's keystone is gone, yet not taken";
			return;
		}
		aPlayer.Collect("take the keystone", "Keystone", 60.0f);
		EXPECT_EQ(eyes.Statistic(PlayerStatsKey::KeystoneProgress), 1) << "the progress after Level 1's keystone";
		EXPECT_EQ(eyes.Statistic(PlayerStatsKey::CollectedKeystone), 1) << "the keystone carried home";
	}

	// A death builds the level anew: its first crystals, broken on the way in, stand whole again.
	bool IsBuiltAnew(const GameEyes& someEyes)
	{
		return !ObjectsWithin(someEyes, "Currency Crystal", ourEntryCrystals, ourEntryReach).empty();
	}

	// One walk through the level from its arrival, each task skipped when the level shows it done;
	// false when a death sent the player back to the start.
	bool WalkThroughLevelOne(AutomatedPlayer& aPlayer, const int& aHeartsOnArrival)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		EnemyFight fight(aPlayer, "Level 1");
		const auto clear = [&](const std::string& aGoal, const FightArea& anArea, const Vector3f& aMiddle) {
			fight.Fight(aGoal, anArea, anArea, aMiddle, [&] { return fight.IsClear(anArea); }, 120.0f);
		};
		BreakTheCrystalsNear(aPlayer, "the entry hall's crystals", ourEntryCrystals, ourEntryReach);
		const std::vector<std::function<void()>> tasks = {
			[&] { BreakTheCratesInTheWay(aPlayer, "break the crates blocking the corridor", ourCourtyardEntrance, 90.0f); },
			[&] { clear("the courtyard's enemies", ourCourtyardFight, ourCourtyard); },
			[&] { BreakTheCrystalsNear(aPlayer, "the courtyard's crystals", ourCourtyard, ourCourtyardReach); },
			// The gallery's station and upgrade stand by its entrance: health first, the fight after.
			[&] { aPlayer.HealAtTheStation("drain the healing station"); },
			[&] {
				if (eyes.Statistic(PlayerStatsKey::MaxHealth) == aHeartsOnArrival)
				{
					TakeTheHealthUpgrade(aPlayer);
				}
			},
			[&] { clear("the gallery's enemies", ourGalleryFight, ourGallery); },
			[&] { BreakTheCrystalsNear(aPlayer, "the gallery's crystals", ourGallery, ourGalleryReach); },
			[&] { OpenTheGateBySwitch(aPlayer); },
			[&] { TakeTheKeystone(aPlayer); },
		};
		for (const std::function<void()>& task : tasks)
		{
			try
			{
				task();
			}
			catch (const GoalFailed&)
			{
				if (!IsBuiltAnew(eyes))
				{
					throw;
				}
			}
			catch (const PlayerDied&)
			{
				aPlayer.GetHands().LetGoOfEverything();
				aPlayer.Decide("died");
			}
			aPlayer.WaitUntil("through a death", [&] { return eyes.PlayerState() != PlayerStateId::Death; }, 10.0f);
			// The level is built anew at the next frame after the death ends.
			aPlayer.Wait(ourRebuildSeconds);
			if (IsBuiltAnew(eyes))
			{
				aPlayer.Decide("Level 1 built anew after a death: from its arrival again");
				aPlayer.WaitUntil("walking after the death", [&] { return IsInLevel(eyes, "Level 1") && eyes.PlayerState() == PlayerStateId::Walk; },
					10.0f);
				return false;
			}
		}
		return true;
	}

	bool IsPopupShown()
	{
		Ptr<GameObject> popup = GameObjectManager::Find(ourPopupName);
		return !popup.Expired() && !popup->IsMarkedForDestroy() && popup->GetTransform()->GetChildCount() > 0 &&
			popup->GetTransform()->GetChild(0)->GetGameObject()->IsActiveInHierarchy();
	}

	bool IsPopupWaiting()
	{
		Ptr<GameObject> popup = GameObjectManager::Find(ourPopupName);
		return !popup.Expired() && !popup->IsMarkedForDestroy();
	}

	// The keystone's flight home: the player hidden in its sequence for six seconds, then walking,
	// with the next portal open.
	void WatchTheKeystoneComeHome(AutomatedPlayer& aPlayer)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		EXPECT_EQ(eyes.PlayerState(), PlayerStateId::NextLevel) << "the keystone's sequence on arrival";
		const float start = aPlayer.GetSeconds();
		aPlayer.Decide("watch the keystone come home");
		aPlayer.WaitUntil("the keystone's sequence", [&] { return eyes.PlayerState() == PlayerStateId::Walk; }, ourSequenceSeconds + 3.0f);
		EXPECT_NEAR(aPlayer.GetSeconds() - start, ourSequenceSeconds, 0.25f) << "the keystone's sequence's length";
		EXPECT_FALSE(eyes.Objects("Crystal").empty()) << "the keystone that came home";
		EXPECT_EQ(eyes.Statistic(PlayerStatsKey::CollectedKeystone), 0) << "the keystone still carried after its sequence";
		const std::optional<GameEyes::SeenPortal> next = eyes.Portal(1);
		ASSERT_TRUE(next.has_value()) << "the hub's portal 1";
		EXPECT_TRUE(next->open) << "the hub's portal 1 after the first keystone";
	}

	// Walks away from portal 0 until the announcement of the ranged attack shows, holds still under
	// it for its least time, and closes it with a key.
	void ReadTheRangedAttackPopup(AutomatedPlayer& aPlayer, const Vector3f& aPortal)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::string goal = "the ranged attack's announcement";
		const Vector3f away = eyes.PlayerPosition() + (eyes.PlayerPosition() - aPortal) * 10.0f;
		std::optional<Vector3f> plaza = eyes.BigPortalPosition();
		aPlayer.WalkUntil(goal + ": away from portal 0", plaza.value_or(away), [&] { return IsPopupShown(); }, 40.0f);
		EXPECT_GT(HorizontalDistance(eyes.PlayerPosition(), aPortal), ourPopupDistance) << "the announcement shows too near portal 0";
		aPlayer.NextFrame();
		EXPECT_EQ(Vesk::Time::GetDeltaTime(), 0.0f) << "the game's time under the announcement";
		const Vector3f held = eyes.PlayerPosition();
		aPlayer.Wait(ourPopupLeastSeconds + 0.2f);
		EXPECT_TRUE(IsPopupShown()) << "the announcement before any key";
		EXPECT_EQ(HorizontalDistance(held, eyes.PlayerPosition()), 0.0f) << "the player moved under the announcement";
		aPlayer.Decide("close the announcement");
		aPlayer.PressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
		aPlayer.WaitUntil(goal + ": closed", [&] { return !IsPopupWaiting(); }, 2.0f);
		aPlayer.WaitUntil(goal + ": time running again", [&] { return Vesk::Time::GetDeltaTime() > 0.0f; }, 2.0f);
		EXPECT_TRUE(eyes.IsRangedAttackUnlocked());
		aPlayer.WaitUntil(goal + ": the energy row", [&] {
			return static_cast<int>(eyes.Objects("Ammo Image").size()) == eyes.Statistic(PlayerStatsKey::MaxAmmo);
		}, 2.0f);
	}
}

void PlayLevelOne(AutomatedPlayer& aPlayer)
{
	const GameEyes& eyes = aPlayer.Eyes();
	if (eyes.LevelName() == "Hub")
	{
		aPlayer.WalkIntoPortal("into the hub's portal 0", 0);
	}
	ArriveAt(aPlayer, "Level 1", 0);
	aPlayer.WaitUntil("walking in Level 1", [&] { return IsInLevel(eyes, "Level 1") && eyes.PlayerState() == PlayerStateId::Walk; }, 10.0f);
	const int hearts = eyes.Statistic(PlayerStatsKey::MaxHealth);
	const int currency = eyes.Statistic(PlayerStatsKey::Currency);
	aPlayer.SetStopOnDeath(true);
	for (int pass = 1; !WalkThroughLevelOne(aPlayer, hearts); ++pass)
	{
		if (pass == ourLevelPasses)
		{
			aPlayer.Fail("Level 1", "died on each of " + std::to_string(ourLevelPasses) + " walks through the level");
		}
	}
	aPlayer.SetStopOnDeath(false);
	EXPECT_EQ(eyes.Statistic(PlayerStatsKey::MaxHealth), hearts + 1) << "one more heart in Level 1";
	EXPECT_GT(eyes.Statistic(PlayerStatsKey::Currency), currency) << "the currency from Level 1's crystals and enemies";
	aPlayer.WalkIntoPortal("into Level 1's portal home", 1);
}

void PlayKeystoneHomeAndPopup(AutomatedPlayer& aPlayer)
{
	const GameEyes& eyes = aPlayer.Eyes();
	ArriveAt(aPlayer, "Hub", 0);
	const std::optional<GameEyes::SeenPortal> portal = eyes.Portal(0);
	ASSERT_TRUE(portal.has_value());
	if (eyes.Statistic(PlayerStatsKey::CollectedKeystone) == 1)
	{
		WatchTheKeystoneComeHome(aPlayer);
		EXPECT_TRUE(IsPopupWaiting()) << "the ranged attack's announcement after the first keystone";
	}
	else
	{
		aPlayer.Decide("no keystone came home");
	}
	aPlayer.WaitUntil("walking in the hub", [&] { return IsInLevel(eyes, "Hub") && eyes.PlayerState() == PlayerStateId::Walk; }, 10.0f);
	if (IsPopupWaiting())
	{
		ReadTheRangedAttackPopup(aPlayer, portal->position);
	}
	aPlayer.WaitUntil("walking in the hub after the announcement",
		[&] { return IsInLevel(eyes, "Hub") && eyes.PlayerState() == PlayerStateId::Walk; }, 5.0f);
}
