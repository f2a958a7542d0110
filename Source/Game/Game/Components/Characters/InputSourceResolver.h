#pragma once

// Stand-in: tells whether the keyboard and mouse or a gamepad leads; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class InputSourceResolver final : public Component
{
};
