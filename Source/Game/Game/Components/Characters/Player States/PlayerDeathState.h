#pragma once

#include "Game/Game/Components/Characters/Player States/PlayerClipState.h"

// When health has run out: the death clip, then the scene starts again with the player walking at
// full health and ammunition; its other statistics stay.
class PlayerDeathState final : public PlayerClipState
{
public:
	PlayerDeathState();

protected:
	void Leave() override;
};
