#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

// Stirs the interleaving of two threads: most calls return at once, some yield, some sleep a
// few microseconds. Seeded, so a failing schedule is likely to come back.
class RandomPause
{
public:
	explicit RandomPause(std::uint32_t aSeed) : myEngine(aSeed) {}

	void operator()()
	{
		const int roll = myChoice(myEngine);
		if (roll < 50)
		{
			return;
		}
		if (roll < 80)
		{
			std::this_thread::yield();
			return;
		}
		std::this_thread::sleep_for(std::chrono::microseconds(myMicroseconds(myEngine)));
	}

private:
	std::mt19937 myEngine;
	std::uniform_int_distribution<int> myChoice{ 0, 99 };
	std::uniform_int_distribution<int> myMicroseconds{ 1, 40 };
};
