#pragma once

// Stand-in: listens for the developers' cheat keys; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class CheatCodeListener final : public Component
{
};
