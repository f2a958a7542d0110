#pragma once

// Stand-in: the game's run-wide manager on the scene's essentials; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class GameManager final : public Component
{
};
