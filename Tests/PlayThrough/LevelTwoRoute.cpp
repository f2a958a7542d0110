/*
 * Walks an automated player through Level 2 on the pad, from the hub and back, and checks what it
 * sees with gtest. One run object holds the fight and whether the keystone was taken, and its four
 * public steps must run in order: enter, play, come home, check the fights. Playing is a single
 * sequence of rooms that a death breaks off with PlayerDied; the sequence then starts again from
 * the top, up to a fixed number of deaths.
 */
#include "AutomatedPlayer.h"
#include "EnemyFight.h"
#include "Route.h"

#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Level Objects/Gate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourLevelTwo = "Level 2";

	// The level as the route crosses it: the grotto, bridge and hall at 500, the antechamber and the wave
	// room at 600, the sanctum at 700. The hall's enemies chase the player back onto the bridge.
	const FightArea ourHall{ -1400.0f, -2600.0f, 1400.0f, -600.0f };
	// Reaches back along z to -4700 where ourHall ends at -2600, so an enemy that has followed the
	// player out of the hall still keeps the hall from counting as clear.
	const FightArea ourHallFight{ -1500.0f, -4700.0f, 1500.0f, -500.0f };
	const FightArea ourWaveRoom{ 1800.0f, -600.0f, 3400.0f, 700.0f };
	const Vector3f ourHallWatch(0.0f, 500.0f, -2300.0f);
	const Vector3f ourAntechamber(2150.0f, 600.0f, -1600.0f);
	const Vector3f ourEntryGate(2480.0f, 600.0f, -1000.0f);
	// Same x as the entry gate and 250 further along z: the player goes straight through the
	// opening before it turns towards the room's middle.
	const Vector3f ourRoomWay(2480.0f, 600.0f, -750.0f);
	// Well inside the room's trigger, between its two spawners.
	const Vector3f ourRoomMiddle(2600.0f, 600.0f, 0.0f);
	// Where the player waits for a wave: the west spawner's enemy comes well before the east one's.
	const Vector3f ourWaveWatch(2050.0f, 600.0f, -300.0f);
	const Vector3f ourExitGate(2600.0f, 600.0f, 700.0f);
	const Vector3f ourSanctum(2600.0f, 700.0f, 1750.0f);

	constexpr std::uint32_t ourEntryPortal = 0;
	// Serves twice: as the hub's portal into Level 2 and as the level's own portal out.
	constexpr std::uint32_t ourLevelTwoExitPortal = 1;
	// Both the keystone progress expected after this level and the number of the hub portal that
	// must then be open.
	constexpr int ourProgress = 2;
	constexpr int ourAttempts = 4;
	// Frames the player stands in Walk in the hub before the stretch is over.
	constexpr int ourSettledFrames = 30;

	// Plays Level 2 on the virtual pad: the left stick runs and points, X swings, the left trigger aims
	// and X fires while it is held.
	class LevelTwoRun
	{
	public:
		explicit LevelTwoRun(AutomatedPlayer& aPlayer)
			: myPlayer(aPlayer), myEyes(aPlayer.Eyes()), myHands(aPlayer.GetHands()), myFight(aPlayer, ourLevelTwo)
		{
		}

		void IntoTheLevel()
		{
			myHands.UsePad(true);
			if (myEyes.LevelName() == "Hub")
			{
				myPlayer.WalkIntoPortal("into the hub's portal 1", ourLevelTwoExitPortal);
			}
			// Also covers a start inside Level 2, where the portal walk above is skipped.
			myPlayer.WaitUntil("standing in Level 2", [&] { return IsWalkingIn(ourLevelTwo); }, 15.0f);
			const std::optional<GameEyes::SeenPortal> arrival = myEyes.Portal(ourEntryPortal);
			ASSERT_TRUE(arrival.has_value()) << "Level 2's portal 0";
			EXPECT_LT(HorizontalDistance(myEyes.PlayerPosition(), arrival->position), 200.0f) << "the arrival by Level 2's portal 0";
		}

		void ThroughTheLevel()
		{
			myPlayer.SetStopOnDeath(true);
			for (int attempt = 1;; ++attempt)
			{
				try
				{
					PlayOnce();
					myPlayer.SetStopOnDeath(false);
					return;
				}
				catch (const PlayerDied&)
				{
					// The exception can break off a walk or a fight midway, so held input is
					// released before the restart.
					myHands.LetGoOfEverything();
					// Deaths one to three start the level over; the fourth fails the run.
					if (attempt == ourAttempts)
					{
						myPlayer.Fail("through Level 2", "the player died " + std::to_string(attempt) + " times");
					}
					myPlayer.Decide("died: Level 2 starts over");
					myPlayer.WaitUntil("on its feet again after a death", [&] { return IsWalkingIn(ourLevelTwo); }, 20.0f);
				}
			}
		}

		void HomeToTheHub()
		{
			// The hub hands the player to the keystone's homecoming a moment after it shows.
			bool homecoming = false;
			// Counts unbroken frames of walking. If the player walks for 10 frames and the
			// homecoming then takes over, the count drops to 0 and a full 30 must follow, so the
			// short walk before the homecoming cannot end the wait.
			int walking = 0;
			myPlayer.WaitUntil("walking in the hub after Level 2", [&] {
				homecoming = homecoming || myEyes.PlayerState() == PlayerStateId::NextLevel;
				walking = IsWalkingIn("Hub") ? walking + 1 : 0;
				return walking >= ourSettledFrames;
			}, 25.0f);
			// The homecoming is demanded only if this run took the keystone; on a replay without
			// one it may be missing.
			EXPECT_TRUE(homecoming || !myTookTheKeystone) << "the homecoming of Level 2's keystone";
			EXPECT_GE(myEyes.Statistic(PlayerStatsKey::KeystoneProgress), ourProgress) << "the progress after Level 2 (more on a replay)";
			const std::optional<GameEyes::SeenPortal> portal = myEyes.Portal(ourLevelTwoExitPortal);
			ASSERT_TRUE(portal.has_value()) << "the hub's portal 1";
			EXPECT_LT(HorizontalDistance(myEyes.PlayerPosition(), portal->position), 200.0f) << "the arrival by the hub's portal 1";
			const std::optional<GameEyes::SeenPortal> next = myEyes.Portal(ourProgress);
			EXPECT_TRUE(next && next->open) << "the hub's portal 2 once the second keystone is home";
			myHands.UsePad(false);
		}

		void CheckTheFights() const
		{
			EXPECT_GT(myFight.GetSpent(), 0) << "ammunition spent in Level 2";
			EXPECT_GT(myFight.GetRefilled(), 0) << "ammunition won back by blows in Level 2";
			for (const int kind : { EnemyKind::Flying, EnemyKind::Grounded })
			{
				const char* name = kind == EnemyKind::Flying ? "flying" : "grounded";
				EXPECT_TRUE(myFight.GetShotKinds().contains(kind)) << "a " << name << " enemy hurt by a shot";
				EXPECT_TRUE(myFight.GetStruckKinds().contains(kind)) << "a " << name << " enemy hurt by a swing";
			}
		}

	private:
		bool IsWalkingIn(const std::string& aLevel) const
		{
			return myEyes.IsPlaying() && myEyes.LevelName() == aLevel && myEyes.PlayerState() == PlayerStateId::Walk;
		}

		void PlayOnce()
		{
			myFight.Forget();
			myPlayer.WalkTo("into the hall", ourHallWatch, 80.0f, 40.0f);
			myFight.Fight("clear the hall", ourHallFight, ourHall, ourHallWatch, [&] { return myFight.IsClear(ourHallFight); }, 150.0f);
			myPlayer.WalkTo("up into the antechamber", ourAntechamber, 80.0f, 40.0f);
			OpenTheEntryGate();
			if (!myEyes.Objects("HealingStation").empty())
			{
				myPlayer.HealAtTheStation("drain the healing station");
			}
			ClearTheWaveRoom();
			myPlayer.WalkTo("up into the sanctum", ourSanctum, 80.0f, 30.0f);
			TakeTheKeystone();
			LeaveByTheExitPortal();
		}

		// Judges the gate nearest the spot, which must lie within 300. The entry and exit spots
		// are about 1700 apart, so one gate cannot answer for both. False means neither opening
		// nor open.
		bool IsGateOpening(const Vector3f& aSpot) const
		{
			std::optional<GameEyes::SeenGate> nearest;
			for (const GameEyes::SeenGate& gate : myEyes.Gates())
			{
				if (!nearest || HorizontalDistance(aSpot, gate.position) < HorizontalDistance(aSpot, nearest->position))
				{
					nearest = gate;
				}
			}
			if (!nearest || HorizontalDistance(aSpot, nearest->position) > 300.0f)
			{
				// The return below reads nearest, so this relies on Fail not coming back.
				myPlayer.Fail("find a gate", "none near (" + std::to_string(static_cast<int>(aSpot.x)) + ", " + std::to_string(static_cast<int>(aSpot.z)) + ")");
			}
			return nearest->state == GateState::Opening || nearest->state == GateState::Open;
		}

		// The switch's trail opens the entry gate: swings until it is on its way down.
		void OpenTheEntryGate()
		{
			if (IsGateOpening(ourEntryGate))
			{
				return;
			}
			myPlayer.Strike("open the wave room's entry gate", "Switch", [&] { return IsGateOpening(ourEntryGate); });
		}

		void ClearTheWaveRoom()
		{
			myPlayer.WalkTo("through the entry gate", ourRoomWay, 60.0f, 20.0f);
			myPlayer.WalkTo("into the wave room", ourRoomMiddle, 100.0f, 10.0f);
			// Standing in the middle sets off the room; the gate gets two seconds to leave its
			// open state.
			EXPECT_TRUE(myFight.FramesUntil([&] { return !IsGateOpening(ourEntryGate); }, 2.0f)) << "the entry gate rises behind the player";
			EXPECT_FALSE(IsGateOpening(ourExitGate)) << "the exit gate shut while the waves come";
			// Ends on the exit gate and not on an empty room, since the room may be empty between
			// two waves. That it is empty at the end is checked separately below.
			myFight.Fight("clear the wave room", ourWaveRoom, ourWaveRoom, ourWaveWatch, [&] { return IsGateOpening(ourExitGate); }, 180.0f);
			EXPECT_TRUE(myFight.IsClear(ourWaveRoom)) << "the wave room's enemies when its exit gate opens";
			EXPECT_TRUE(IsGateOpening(ourEntryGate)) << "the entry gate once the room is done";
			myPlayer.Decide("the wave room is done");
		}

		void TakeTheKeystone()
		{
			// Leaving here keeps myTookTheKeystone false, which excuses HomeToTheHub from seeing a
			// homecoming.
			if (myEyes.Objects("Keystone").empty())
			{
				myPlayer.Decide("no keystone: taken on an earlier run");
				return;
			}
			// The walk is over when the progress reaches 2, not when the spot is reached.
			myPlayer.WalkUntil("to the keystone", myEyes.Objects("Keystone").front().position,
				[&] { return myEyes.Statistic(PlayerStatsKey::KeystoneProgress) >= ourProgress; }, 20.0f);
			myTookTheKeystone = true;
		}

		void LeaveByTheExitPortal()
		{
			myPlayer.WalkIntoPortal("into Level 2's exit portal", ourLevelTwoExitPortal);
			myHands.LetGoOfEverything();
		}

		// The player and the eyes and hands taken from it are only referred to, so the player must
		// outlive the run.
		AutomatedPlayer& myPlayer;
		const GameEyes& myEyes;
		Hands& myHands;
		EnemyFight myFight;
		bool myTookTheKeystone = false;
	};
}

void PlayLevelTwo(AutomatedPlayer& aPlayer)
{
	const float start = aPlayer.GetSeconds();
	LevelTwoRun run(aPlayer);
	run.IntoTheLevel();
	run.ThroughTheLevel();
	run.HomeToTheHub();
	run.CheckTheFights();
	std::printf("Level 2 took %.1f s of game time.\n", aPlayer.GetSeconds() - start);
}
