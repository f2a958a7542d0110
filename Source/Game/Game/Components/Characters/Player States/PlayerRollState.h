#pragma once

// Stand-in: the roll, which for now hands straight back to Walk.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerRollState final : public PlayerStandInState
{
public:
	PlayerRollState()
		: PlayerStandInState(true)
	{
	}
};
