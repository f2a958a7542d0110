#pragma once

// Stand-in: a keystone to carry home; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class Keystone final : public Component
{
};
