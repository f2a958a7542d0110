#pragma once

// Stand-in: the hub's return sequence, which for now hands straight back to Walk.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerNextLevelState final : public PlayerStandInState
{
public:
	PlayerNextLevelState()
		: PlayerStandInState(true)
	{
	}
};
