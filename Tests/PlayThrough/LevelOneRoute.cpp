#include "AutomatedPlayer.h"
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
	const Vector3f ourGallery(-200.0f, 700.0f, 1500.0f);
	constexpr float ourGalleryReach = 1300.0f;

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

	// Walks through the portal of that index of the current level, until the scene goes.
	void WalkIntoPortal(AutomatedPlayer& aPlayer, const std::string& aGoal, const std::uint32_t& anIndex)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const std::string level = eyes.LevelName();
		const std::optional<PortalArrival> portal = FindPortalArrival(anIndex);
		if (!portal)
		{
			aPlayer.Fail(aGoal, level + " has no portal " + std::to_string(anIndex));
		}
		const std::optional<GameEyes::SeenPortal> seen = eyes.Portal(anIndex);
		if (!seen || !seen->open)
		{
			aPlayer.Fail(aGoal, "the portal " + std::to_string(anIndex) + " of " + level + " is closed");
		}
		aPlayer.WalkTo(aGoal + ": before the portal", portal->spot, 40.0f, 90.0f);
		// Toward the portal itself: its posts close its cells on the walk grid, so a spot beyond it
		// would be planned round the frame instead of through the opening.
		aPlayer.WalkUntil(aGoal, portal->portal,
			[&] { return eyes.IsFading() || eyes.LevelName() != level; }, 10.0f);
		aPlayer.GetHands().StopSteering();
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

	// Breaks every whole crystal within the reach of the spot, nearest first, and waits for the
	// currency they drop.
	void BreakTheCrystalsNear(AutomatedPlayer& aPlayer, const std::string& aGoal, const Vector3f& aSpot, const float& aReach)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		for (std::vector<GameEyes::SeenObject> crystals = ObjectsWithin(eyes, "Currency Crystal", aSpot, aReach); !crystals.empty();
			 crystals = ObjectsWithin(eyes, "Currency Crystal", aSpot, aReach))
		{
			const Vector3f position = eyes.PlayerPosition();
			const GameEyes::SeenObject nearest = *std::min_element(crystals.begin(), crystals.end(),
				[&](const GameEyes::SeenObject& aFirst, const GameEyes::SeenObject& aSecond) {
					return HorizontalDistance(position, aFirst.position) < HorizontalDistance(position, aSecond.position);
				});
			aPlayer.WalkTo(aGoal + ": up to the crystal at " + Where(nearest.position), nearest.position, 110.0f, 40.0f);
			aPlayer.Strike(aGoal, "Currency Crystal", {}, 20.0f);
		}
		aPlayer.WaitUntil(aGoal + ": the currency collected", [&] { return eyes.Objects("Currency Pickup").empty(); }, 10.0f);
	}

	// A quick swing lands 150 ahead with a reach of 100: the player swings at an enemy this near.
	constexpr float ourSwingReach = 200.0f;
	// Near enough to a thing to strike it after a straight step or two.
	constexpr float ourStrikeFrom = 160.0f;
	// Beyond this the player walks up to an enemy on a planned way; nearer, straight at it.
	constexpr float ourCloseIn = 500.0f;
	// An enemy that begins its blow this near is rolled and run from until its blow has landed
	// (half a second in, and a lunge that lasts until a second in).
	constexpr float ourDangerReach = 380.0f;
	constexpr float ourBlowSeconds = 1.0f;
	constexpr float ourSwingLimitSeconds = 3.0f;
	// Closing in on an enemy that gets no nearer for this long, the player swings at what holds it up.
	constexpr float ourStallSeconds = 1.0f;
	constexpr float ourLeastCloser = 20.0f;
	// A fight keeps to its own floor: an enemy on the floor above or below is another fight's.
	constexpr float ourFloorHeight = 90.0f;

	// A roll runs this far; the floor under it must go on level, with no edge to fall from.
	constexpr float ourRollLength = 350.0f;
	constexpr int ourLevelFloor = 2;

	bool IsFloorAlong(const WalkGridMap& aMap, const Vector3f& aFrom, const Vector3f& aTo)
	{
		const std::optional<std::uint8_t> here = aMap.CellAt(aFrom);
		constexpr float step = 25.0f;
		const float length = HorizontalDistance(aFrom, aTo);
		for (float along = step; here && *here != 0 && along <= length; along += step)
		{
			const std::optional<std::uint8_t> cell = aMap.CellAt(aFrom + (aTo - aFrom) * (along / length));
			if (!cell || *cell == 0 || std::abs(static_cast<int>(*cell) - static_cast<int>(*here)) > ourLevelFloor)
			{
				return false;
			}
		}
		return here && *here != 0;
	}

	// Where to roll from a blow: straight away from it, or else aside, on floor all the way.
	std::optional<Vector3f> WayOut(const WalkGridMap& aMap, const Vector3f& aFrom, const Vector3f& aBlow)
	{
		Vector3f away(aFrom.x - aBlow.x, 0.0f, aFrom.z - aBlow.z);
		if (away.Length() == 0.0f)
		{
			away = Vector3f(1.0f, 0.0f, 0.0f);
		}
		away.Normalize();
		const Vector3f aside(away.z, 0.0f, -away.x);
		for (const Vector3f& direction : { away, aside, aside * -1.0f })
		{
			if (const Vector3f to = aFrom + direction * ourRollLength; IsFloorAlong(aMap, aFrom, to))
			{
				return to;
			}
		}
		return std::nullopt;
	}

	int EnemyState(Ptr<GameObject> anEnemy)
	{
		Ptr<Enemy> enemy = anEnemy.Expired() ? Ptr<Enemy>() : anEnemy->GetComponent<Enemy>();
		return enemy.Expired() ? EnemyStateId::Idle : enemy->GetStateMachine()->GetState();
	}

	// One quick swing at the spot under the pointer; waits for the walk again.
	void SwingAt(AutomatedPlayer& aPlayer, const std::string& aGoal, const Vector3f& aSpot)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		Hands& hands = aPlayer.GetHands();
		hands.StopSteering();
		hands.MouseOverSpot(eyes.PlayerPosition(), aSpot);
		aPlayer.NextFrame();
		hands.SetMouseButton(SDL_BUTTON_LEFT, true);
		aPlayer.NextFrame();
		hands.SetMouseButton(SDL_BUTTON_LEFT, false);
		aPlayer.WaitUntil(aGoal + ": the swing ends", [&] {
			return eyes.PlayerState() != PlayerStateId::MeleeAttack || !eyes.IsPlaying();
		}, ourSwingLimitSeconds);
	}

	// Fights until no enemy is left within the reach of the spot, nearest first: walks up to it and
	// swings, and rolls away from any enemy near that begins its blow. Leaves
	// when the player dies: the level starts again.
	void FightNear(AutomatedPlayer& aPlayer, const std::string& aGoal, const Vector3f& aSpot, const float& aReach, const float& aLimitSeconds)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		Hands& hands = aPlayer.GetHands();
		aPlayer.Decide(aGoal);
		const float start = aPlayer.GetSeconds();
		const WalkGridMap map = WalkGridMap::Load(eyes.LevelName());
		std::map<const GameObject*, float> blowsBegun;
		std::set<const GameObject*> dodged;
		float closest = std::numeric_limits<float>::max();
		float closingSince = start;
		for (;; aPlayer.NextFrame())
		{
			if (aPlayer.GetSeconds() - start > aLimitSeconds)
			{
				std::ostringstream left;
				for (const GameEyes::SeenEnemy& enemy : eyes.Enemies())
				{
					left << " " << enemy.name << " at " << Where(enemy.position) << " y " << enemy.position.y << " health " << enemy.health
						 << " state " << EnemyState(enemy.identity) << ";";
				}
				aPlayer.Fail(aGoal, "enemies left after " + std::to_string(aLimitSeconds) + " s:" + left.str());
			}
			if (eyes.PlayerState() == PlayerStateId::Death)
			{
				hands.StopSteering();
				aPlayer.Decide("died in the fight");
				return;
			}
			const Vector3f position = eyes.PlayerPosition();
			std::optional<GameEyes::SeenEnemy> nearest;
			std::optional<std::pair<const GameObject*, Vector3f>> danger;
			for (const GameEyes::SeenEnemy& enemy : eyes.Enemies())
			{
				const float distance = HorizontalDistance(position, enemy.position);
				const GameObject* key = enemy.identity.Raw();
				if (EnemyState(enemy.identity) != EnemyStateId::Attacking)
				{
					blowsBegun.erase(key);
					dodged.erase(key);
				}
				else if (const float begun = blowsBegun.try_emplace(key, aPlayer.GetSeconds()).first->second;
					distance < ourDangerReach && aPlayer.GetSeconds() - begun < ourBlowSeconds)
				{
					danger = std::make_pair(key, enemy.position);
				}
				const bool onThisFloor = std::abs(enemy.position.y - aSpot.y) < ourFloorHeight;
				if (onThisFloor && HorizontalDistance(aSpot, enemy.position) <= aReach &&
					(!nearest || distance < HorizontalDistance(position, nearest->position)))
				{
					nearest = enemy;
				}
			}
			if (!nearest)
			{
				hands.StopSteering();
				return;
			}
			if (!eyes.IsPlaying() || eyes.PlayerState() != PlayerStateId::Walk)
			{
				hands.StopSteering();
				continue;
			}
			const float distance = HorizontalDistance(position, nearest->position);
			if (danger)
			{
				// Away from the blow, and a roll the first time where the floor goes on: no blow lands
				// on a rolling player.
				const std::optional<Vector3f> away = WayOut(map, position, danger->second);
				hands.SteerToward(position, away.value_or(position + (position - danger->second)));
				if (away && dodged.insert(danger->first).second)
				{
					aPlayer.NextFrame();
					aPlayer.PressKey(SDL_SCANCODE_SPACE, SDLK_SPACE);
				}
				closest = std::numeric_limits<float>::max();
				closingSince = aPlayer.GetSeconds();
			}
			else if (distance > ourCloseIn)
			{
				const Ptr<GameObject> identity = nearest->identity;
				aPlayer.WalkUntil(aGoal + ": up to " + nearest->name, nearest->position, [&] {
					const std::optional<GameEyes::SeenObject> enemy = eyes.Find(identity);
					return !enemy || eyes.PlayerState() != PlayerStateId::Walk ||
						HorizontalDistance(eyes.PlayerPosition(), enemy->position) <= ourCloseIn;
				}, aLimitSeconds - (aPlayer.GetSeconds() - start));
				closest = std::numeric_limits<float>::max();
				closingSince = aPlayer.GetSeconds();
			}
			else if (distance > ourSwingReach && aPlayer.GetSeconds() - closingSince < ourStallSeconds)
			{
				hands.SteerToward(position, nearest->position);
				if (distance < closest - ourLeastCloser)
				{
					closest = distance;
					closingSince = aPlayer.GetSeconds();
				}
			}
			else
			{
				// Near enough, or held up by something in between that the swing breaks.
				SwingAt(aPlayer, aGoal, nearest->position);
				closest = std::numeric_limits<float>::max();
				closingSince = aPlayer.GetSeconds();
			}
		}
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
		aPlayer.WalkTo(aGoal + ": up to it", target->position, ourStrikeFrom, 60.0f);
	}

	// Drains the healing station when the player is hurt, and waits for the health it drops.
	void DrainTheHealingStationWhenHurt(AutomatedPlayer& aPlayer)
	{
		const GameEyes& eyes = aPlayer.Eyes();
		const int health = eyes.Statistic(PlayerStatsKey::Health);
		if (health >= eyes.Statistic(PlayerStatsKey::MaxHealth))
		{
			aPlayer.Decide("not hurt: the healing station stays full");
			return;
		}
		const std::string goal = "drain the healing station";
		WalkUpTo(aPlayer, goal, "HealingStation");
		aPlayer.Strike(goal, "HealingStation", [&] {
			return eyes.Statistic(PlayerStatsKey::Health) > health || !eyes.Objects("Health Pickup").empty();
		}, 30.0f);
		aPlayer.WaitUntil(goal + ": its health picked up", [&] { return eyes.Objects("Health Pickup").empty(); }, 8.0f);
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
		BreakTheCrystalsNear(aPlayer, "the entry hall's crystals", ourEntryCrystals, ourEntryReach);
		const std::vector<std::function<void()>> tasks = {
			[&] { BreakTheCratesInTheWay(aPlayer, "break the crates blocking the corridor", ourCourtyardEntrance, 90.0f); },
			[&] { FightNear(aPlayer, "the courtyard's enemies", ourCourtyard, ourCourtyardReach, 120.0f); },
			[&] { BreakTheCrystalsNear(aPlayer, "the courtyard's crystals", ourCourtyard, ourCourtyardReach); },
			[&] { FightNear(aPlayer, "the gallery's enemies", ourGallery, ourGalleryReach, 120.0f); },
			[&] { DrainTheHealingStationWhenHurt(aPlayer); },
			[&] {
				if (eyes.Statistic(PlayerStatsKey::MaxHealth) == aHeartsOnArrival)
				{
					TakeTheHealthUpgrade(aPlayer);
				}
			},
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
		WalkIntoPortal(aPlayer, "into the hub's portal 0", 0);
	}
	ArriveAt(aPlayer, "Level 1", 0);
	aPlayer.WaitUntil("walking in Level 1", [&] { return IsInLevel(eyes, "Level 1") && eyes.PlayerState() == PlayerStateId::Walk; }, 10.0f);
	const int hearts = eyes.Statistic(PlayerStatsKey::MaxHealth);
	const int currency = eyes.Statistic(PlayerStatsKey::Currency);
	for (int pass = 1; !WalkThroughLevelOne(aPlayer, hearts); ++pass)
	{
		if (pass == ourLevelPasses)
		{
			aPlayer.Fail("Level 1", "died on each of " + std::to_string(ourLevelPasses) + " walks through the level");
		}
	}
	EXPECT_EQ(eyes.Statistic(PlayerStatsKey::MaxHealth), hearts + 1) << "one more heart in Level 1";
	EXPECT_GT(eyes.Statistic(PlayerStatsKey::Currency), currency) << "the currency from Level 1's crystals and enemies";
	WalkIntoPortal(aPlayer, "into Level 1's portal home", 1);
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
