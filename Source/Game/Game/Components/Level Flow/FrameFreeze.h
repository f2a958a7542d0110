#pragma once

// Stand-in: the short stop of the game clock on heavy hits; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class FrameFreeze final : public Component
{
};
