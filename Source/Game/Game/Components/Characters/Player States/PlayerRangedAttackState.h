#pragma once

// Stand-in: the ranged attack, which for now hands straight back to Walk.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerRangedAttackState final : public PlayerStandInState
{
public:
	PlayerRangedAttackState()
		: PlayerStandInState(true)
	{
	}
};
