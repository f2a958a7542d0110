#pragma once

// Stand-in: the opening sequence, which for now hands straight back to Walk.

#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

class PlayerIntroState final : public PlayerStandInState
{
public:
	PlayerIntroState()
		: PlayerStandInState(true)
	{
	}
};
