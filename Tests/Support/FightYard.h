#pragma once

// Made by Tools/levels/build.py from Tools/levels/test_levels/fight_yard.py, with the level itself
// (Tests/Data/Levels/"Fight Yard.json"): change the yard there and build it again.

#include "CommonUtilities/Math/Vector3.h"

// Where things stand in the fight yard, at the height of its one floor. The player arrives by portal 0
// in area A and by portal 1 in area B, facing +Z. In area B the path runs along +Z at x = ourPathX;
// what stands beside it is 200 to its right (+X). Gates and the currency gate span the corridor at
// their spot's z; the wave room's trigger spans it from WaveRoomNear to WaveRoomFar.
struct FightYard
{
	static constexpr const char* ourName = "Fight Yard";
	static constexpr float ourFloor = 1000.0f;
	static constexpr float ourPathX = 3000.0f;
	static constexpr CommonUtilities::Vector3f ourArrivalA = CommonUtilities::Vector3f(0.0f, 1000.0f, -900.0f);
	static constexpr CommonUtilities::Vector3f ourArrivalB = CommonUtilities::Vector3f(3000.0f, 1000.0f, -2300.0f);
	static constexpr CommonUtilities::Vector3f ourPortalA = CommonUtilities::Vector3f(0.0f, 1000.0f, -1000.0f);
	static constexpr CommonUtilities::Vector3f ourGroundedEnemyA = CommonUtilities::Vector3f(-300.0f, 1000.0f, -100.0f);
	static constexpr CommonUtilities::Vector3f ourFlyingEnemyA = CommonUtilities::Vector3f(300.0f, 1000.0f, -100.0f);
	static constexpr CommonUtilities::Vector3f ourCrateA = CommonUtilities::Vector3f(-600.0f, 1000.0f, -900.0f);
	static constexpr CommonUtilities::Vector3f ourCrystalA = CommonUtilities::Vector3f(600.0f, 1000.0f, -900.0f);
	static constexpr CommonUtilities::Vector3f ourPortalB = CommonUtilities::Vector3f(3000.0f, 1000.0f, -2400.0f);
	static constexpr CommonUtilities::Vector3f ourSwitch = CommonUtilities::Vector3f(3200.0f, 1000.0f, -1700.0f);
	static constexpr CommonUtilities::Vector3f ourEntranceGate = CommonUtilities::Vector3f(3000.0f, 1000.0f, -1500.0f);
	static constexpr CommonUtilities::Vector3f ourWaveRoomNear = CommonUtilities::Vector3f(3000.0f, 1000.0f, -1300.0f);
	static constexpr CommonUtilities::Vector3f ourWaveRoomFar = CommonUtilities::Vector3f(3000.0f, 1000.0f, -200.0f);
	static constexpr CommonUtilities::Vector3f ourSpawnerWest = CommonUtilities::Vector3f(2800.0f, 1000.0f, -500.0f);
	static constexpr CommonUtilities::Vector3f ourSpawnerEast = CommonUtilities::Vector3f(3200.0f, 1000.0f, -500.0f);
	static constexpr CommonUtilities::Vector3f ourExitGate = CommonUtilities::Vector3f(3000.0f, 1000.0f, -100.0f);
	static constexpr CommonUtilities::Vector3f ourCrystalB = CommonUtilities::Vector3f(3200.0f, 1000.0f, 500.0f);
	static constexpr CommonUtilities::Vector3f ourCurrencyGate = CommonUtilities::Vector3f(3000.0f, 1000.0f, 700.0f);
	static constexpr CommonUtilities::Vector3f ourKeystone = CommonUtilities::Vector3f(3000.0f, 1000.0f, 1100.0f);
	static constexpr CommonUtilities::Vector3f ourHealingStation = CommonUtilities::Vector3f(3200.0f, 1000.0f, 1500.0f);
	static constexpr CommonUtilities::Vector3f ourHealthUpgrade = CommonUtilities::Vector3f(3000.0f, 1000.0f, 2000.0f);
	static constexpr int ourEntranceGateId = 1;
	static constexpr int ourExitGateId = 4;
	static constexpr int ourSpawnerWestId = 2;
	static constexpr int ourSpawnerEastId = 3;
	static constexpr int ourSpawnerWestEntries = 3;
	static constexpr int ourSpawnerEastEntries = 1;
};
