#pragma once

#include "Game/Game/Components/Characters/Player States/PlayerClipState.h"

// The player holds up what it has collected for the length of the get-item clip, then walks on.
// Hits still count meanwhile, and a second request while it lasts does not restart it.
class PlayerPickupState final : public PlayerClipState
{
public:
	PlayerPickupState();

protected:
	void Leave() override;
};
