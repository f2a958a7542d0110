#pragma once

// Stand-in: a crate to break; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class Crate final : public Component
{
};
