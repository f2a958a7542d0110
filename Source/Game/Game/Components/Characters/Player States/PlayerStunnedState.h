#pragma once

// Stand-in: a placeholder for the stunned state until it is built: it only stays entered.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerStunnedState final : public PlayerStandInState
{
public:
	PlayerStunnedState()
		: PlayerStandInState(false)
	{
	}
};
