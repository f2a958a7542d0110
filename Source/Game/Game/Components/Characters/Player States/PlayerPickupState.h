#pragma once

// Stand-in: a placeholder for the pickup state until it is built: it only stays entered.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerPickupState final : public PlayerStandInState
{
public:
	PlayerPickupState()
		: PlayerStandInState(false)
	{
	}
};
