#pragma once

// Stand-in: a placeholder for the melee attack until it is built: it only stays entered.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerMeleeAttackState final : public PlayerStandInState
{
public:
	PlayerMeleeAttackState()
		: PlayerStandInState(false)
	{
	}
};
