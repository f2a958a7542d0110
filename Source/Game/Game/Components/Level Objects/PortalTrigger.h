#pragma once

#include "Game/Engine/Other/Ptr.h"

class Collider;
class GameObject;

// Whether the collider that entered is the player's and reaches one of the portal object's trigger
// volumes: brushing a portal's solid frame does not count.
bool IsPlayerInPortalTrigger(const GameObject& aPortal, Ptr<Collider>& anOther);
