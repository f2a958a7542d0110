#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The dialogue's rumble made weak and a minute long, the most the document allows and longer than
// any test's dialogue, so that a virtual pad can count them: the rumbles asked for add up, and the
// motors step up once for each, up to ten. A rumble that runs out while a test runs cannot be told
// from the next on the pad when it runs out in the update before the next begins: the motors keep
// their speeds, and the pad sees one rumble where two were asked for.
inline const std::vector<std::pair<std::string, std::string>> ourCountableRumbles = {
	{ "\"LeftMotorSpeed\": 0.3", "\"LeftMotorSpeed\": 0.1" },
	{ "\"RightMotorSpeed\": 0.3", "\"RightMotorSpeed\": 0.1" },
	{ "\"Timer\": 0.15", "\"Timer\": 60" },
};

// Rumbles begun under ourCountableRumbles, as the steps of the motors' speeds to a new high. After a
// frame slower than its refresh the pad's driver stops a held rumble and starts it again at the
// next send, which only comes back to speeds already reached.
inline std::size_t CountRumbles(const std::vector<std::pair<Uint16, Uint16>>& someSpeeds)
{
	std::size_t count = 0;
	std::pair<Uint16, Uint16> highest{ 0, 0 };
	for (const auto& [low, high] : someSpeeds)
	{
		if (low > highest.first || high > highest.second)
		{
			++count;
			highest = { std::max(low, highest.first), std::max(high, highest.second) };
		}
	}
	return count;
}
