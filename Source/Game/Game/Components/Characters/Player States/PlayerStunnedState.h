#pragma once

#include "Game/Game/Components/Characters/Player States/PlayerClipState.h"

// After a hit the player was meant to survive: the damage clip with the crack of stone, then Walk.
// Hits meanwhile are ignored by the player.
class PlayerStunnedState final : public PlayerClipState
{
public:
	PlayerStunnedState();

	void OnEnable() override;

protected:
	void Leave() override;
};
