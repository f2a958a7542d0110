#pragma once

// Stand-in: a placeholder for the death state until it is built: it only stays entered.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerDeathState final : public PlayerStandInState
{
public:
	PlayerDeathState()
		: PlayerStandInState(false)
	{
	}
};
