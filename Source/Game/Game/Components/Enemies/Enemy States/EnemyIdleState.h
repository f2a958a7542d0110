#pragma once

#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

// Waits with its idle clip until it sees the player or has been hit in the last three seconds, then
// gives its alert and gives chase.
class EnemyIdleState final : public EnemyState
{
public:
	void OnEnable() override;
	void Update() override;

private:
	void PlayAlert();
};
