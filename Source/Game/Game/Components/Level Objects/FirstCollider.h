#pragma once

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/GameObject.h"

// Turns a barrier's blocking collider, its first, on or off. A barrier built without one has
// nothing to turn: the scene loader has already warned about it.
inline void EnableFirstCollider(GameObject& anObject, const bool& anEnabled)
{
	std::vector<Ptr<Collider>> colliders = anObject.GetComponents<Collider>();
	if (!colliders.empty())
	{
		colliders.front()->SetEnabled(anEnabled);
	}
}
