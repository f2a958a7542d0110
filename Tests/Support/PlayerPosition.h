/*
 * Reads the player's world position through its transform; a player must exist.
 */
#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Player.h"

inline CommonUtilities::Vector3f PlayerPosition()
{
	return Player::GetInstance()->GetTransform()->GetWorldPosition();
}
