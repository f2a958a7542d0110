#pragma once

// Stand-in: the roll attack, which for now hands straight back to Walk.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerRollAttackState final : public PlayerStandInState
{
public:
	PlayerRollAttackState()
		: PlayerStandInState(true)
	{
	}
};
