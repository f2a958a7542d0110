/*
 * Starts disabled; entering it later either asks for Walk at once or, without the constructor's
 * flag, does nothing until another state is set.
 */
#include "Game/Game/Components/Characters/Player States/PlayerStandInState.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

PlayerStandInState::PlayerStandInState(const bool& aLeavesAtOnce)
	: myLeavesAtOnce(aLeavesAtOnce)
{
}

void PlayerStandInState::Start()
{
	SetEnabled(false);
}

void PlayerStandInState::OnEnable()
{
	if (myLeavesAtOnce && HasStarted())
	{
		GetGameObject()->GetComponent<PlayerStateMachine>()->SetState(PlayerStateId::Walk, true);
	}
}
