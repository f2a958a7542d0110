#pragma once

#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

// Reels from a charged blow: its hit clip runs once, with no turning, moving or striking, then it
// gives chase. A second charged blow meanwhile does not restart the clip.
class EnemyStunnedState final : public EnemyState
{
public:
	void OnEnable() override;
	void Update() override;
};
