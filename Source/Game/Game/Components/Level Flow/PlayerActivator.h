#pragma once

#include "Game/Engine/GO System/Component.h"

// Shows a player that the game scene made itself. The player's state machine hides its object when it
// starts, as the menu wants; made after the player, this starts after it and shows it again, then
// removes its own object.
class PlayerActivator final : public Component
{
public:
	void Start() override;
};
