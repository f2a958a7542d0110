#pragma once

#include "Game/Game/Components/Characters/StateMachine.h"

// The player's state ids, plain ints because the machine's table and requests are shared with the
// enemies'. 7 names no state.
struct PlayerStateId
{
	enum Id : int
	{
		None = 0,
		MeleeAttack = 1,
		RangedAttack = 2,
		Roll = 3,
		RollAttack = 4,
		Stunned = 5,
		Walk = 6,
		Death = 8,
		Intro = 9,
		NextLevel = 10,
		Pickup = 11,
	};
};

// Runs the player's states. The player starts with no state and enters its intro on the first
// update after a level scene activates it.
class PlayerStateMachine final : public StateMachine
{
public:
	PlayerStateMachine();

	// Fills the table and deactivates the player until a level scene activates it.
	void Start() override;
	void Update() override;
};
