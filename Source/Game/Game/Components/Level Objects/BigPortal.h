#pragma once

// Stand-in: the portal that ends the game; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class BigPortal final : public Component
{
};
