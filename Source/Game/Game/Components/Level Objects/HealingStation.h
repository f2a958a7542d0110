#pragma once

// Stand-in: a station that heals the player; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class HealingStation final : public Component
{
};
