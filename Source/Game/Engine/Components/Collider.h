#pragma once

#include "Game/Engine/GO System/Component.h"

// Base class of the colliders; the collision and trigger callbacks pass the other one as a
// Ptr<Collider>.
class Collider : public Component
{
};
