#pragma once

#include "FightYard.h"
#include "IntoTheGame.h"

#include <cstdint>
#include <functional>
#include <utility>

// The way into the fight yard, mounted as "Level 1" (FightYardFolder), as the level select goes
// there (IntoTheGame).
class IntoTheFightYard : public IntoTheGame
{
public:
	IntoTheFightYard(const std::uint32_t& aPortal, std::function<void()> aPrepare)
		: IntoTheGame("Level 1", aPortal, std::move(aPrepare))
	{
	}

	// The player walks in the yard and the screen has faded in.
	static bool IsPlaying() { return IntoTheGame::IsPlaying("Level 1"); }
};
