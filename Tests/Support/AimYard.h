#pragma once

// Made by Tools/levels/build.py from Tools/levels/test_levels/aim_yard.py, with the level itself
// (Tests/Data/Levels/"Aim Yard.json"): change it there and build it again.

#include "CommonUtilities/Math/Vector3.h"

// Where things stand in the aim yard, at the height of its one floor. The player arrives by portal 0
// facing +Z; running away from the camera takes it along the diagonal +X +Z to the crate. The wall
// runs along Z at the x of its two ends; the enemy stands beyond its aggro range from that diagonal.
struct AimYard
{
	static constexpr const char* ourName = "Aim Yard";
	static constexpr float ourFloor = 1000.0f;
	static constexpr CommonUtilities::Vector3f ourArrival0 = CommonUtilities::Vector3f(0.0f, 1000.0f, -900.0f);
	static constexpr CommonUtilities::Vector3f ourPortal = CommonUtilities::Vector3f(0.0f, 1000.0f, -1000.0f);
	static constexpr CommonUtilities::Vector3f ourCrate = CommonUtilities::Vector3f(2100.0f, 1000.0f, 1200.0f);
	static constexpr CommonUtilities::Vector3f ourWallNear = CommonUtilities::Vector3f(-700.0f, 1000.0f, -1500.0f);
	static constexpr CommonUtilities::Vector3f ourWallFar = CommonUtilities::Vector3f(-700.0f, 1000.0f, -300.0f);
	static constexpr CommonUtilities::Vector3f ourEnemy = CommonUtilities::Vector3f(-1400.0f, 1000.0f, 1400.0f);
};
