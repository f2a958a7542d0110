#pragma once

// Made by Tools/levels/build.py from Tools/levels/test_levels/home_yard.py, with the level itself
// (Tests/Data/Levels/"Home Yard.json"): change it there and build it again.

#include "CommonUtilities/Math/Vector3.h"

// Where things stand in the home yard, at the height of its one floor. The player arrives by portal 1
// facing +Z, with the keystone ahead and the portal home (0) further on, crossed going +Z.
struct HomeYard
{
	static constexpr const char* ourName = "Home Yard";
	static constexpr float ourFloor = 1000.0f;
	static constexpr CommonUtilities::Vector3f ourArrival0 = CommonUtilities::Vector3f(0.0f, 1000.0f, 300.0f);
	static constexpr CommonUtilities::Vector3f ourArrival1 = CommonUtilities::Vector3f(0.0f, 1000.0f, -500.0f);
	static constexpr CommonUtilities::Vector3f ourKeystone = CommonUtilities::Vector3f(0.0f, 1000.0f, -250.0f);
	static constexpr CommonUtilities::Vector3f ourPortalHome = CommonUtilities::Vector3f(0.0f, 1000.0f, 200.0f);
};
