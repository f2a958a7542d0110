#pragma once

// Stand-in: an upgrade of the player's health; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class HealthUpgrade final : public Component
{
};
