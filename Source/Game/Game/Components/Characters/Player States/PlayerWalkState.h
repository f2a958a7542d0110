#pragma once

// Stand-in: a placeholder for the walk state until it is built: it only stays entered.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerWalkState final : public PlayerStandInState
{
public:
	PlayerWalkState()
		: PlayerStandInState(false)
	{
	}
};
