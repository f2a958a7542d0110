/*
 * Fills the shared machine's table with the player's states, each kept under its id, and lets
 * Update make whatever switch was last requested. Start has to run first, since SwitchToNextState
 * does nothing until then. The machine begins at None, so its first switch enters a state without
 * leaving one.
 */
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

#include "Game/Game/Components/Characters/Player States/PlayerDeathState.h"
#include "Game/Game/Components/Characters/Player States/PlayerIntroState.h"
#include "Game/Game/Components/Characters/Player States/PlayerMeleeAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerNextLevelState.h"
#include "Game/Game/Components/Characters/Player States/PlayerPickupState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRangedAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollState.h"
#include "Game/Game/Components/Characters/Player States/PlayerStunnedState.h"
#include "Game/Game/Components/Characters/Player States/PlayerWalkState.h"

PlayerStateMachine::PlayerStateMachine()
	: StateMachine(PlayerStateId::Walk)
{
}

void PlayerStateMachine::Start()
{
	// Register stores what GetComponent finds now, so the state components must already be on the
	// object.
	Register<PlayerWalkState>(PlayerStateId::Walk);
	Register<PlayerMeleeAttackState>(PlayerStateId::MeleeAttack);
	Register<PlayerRangedAttackState>(PlayerStateId::RangedAttack);
	Register<PlayerRollState>(PlayerStateId::Roll);
	Register<PlayerRollAttackState>(PlayerStateId::RollAttack);
	Register<PlayerStunnedState>(PlayerStateId::Stunned);
	Register<PlayerDeathState>(PlayerStateId::Death);
	Register<PlayerPickupState>(PlayerStateId::Pickup);
	Register<PlayerNextLevelState>(PlayerStateId::NextLevel);
	Register<PlayerIntroState>(PlayerStateId::Intro);
	if (myCurrentState == PlayerStateId::None)
	{
		// Overrides the constructor's Walk and any request made before Start, so the first switch
		// goes from None to Intro.
		myNextState = PlayerStateId::Intro;
	}
	GetGameObject()->SetActive(false);
}

void PlayerStateMachine::Update()
{
	// None has no component to leave.
	SwitchToNextState(myCurrentState != PlayerStateId::None);
}
