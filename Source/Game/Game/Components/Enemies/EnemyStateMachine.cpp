#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"

EnemyStateMachine::EnemyStateMachine()
	: StateMachine(EnemyStateId::Idle)
{
}

void EnemyStateMachine::Start()
{
	Register<EnemyIdleState>(EnemyStateId::Idle);
	Register<EnemyMovingState>(EnemyStateId::Moving);
	Register<EnemyAttackingState>(EnemyStateId::Attacking);
	Register<EnemyStunnedState>(EnemyStateId::Stunned);
	Register<EnemyDeadState>(EnemyStateId::Dead);
	// Idle is current from construction, so no switch enters it. A request made before now (a
	// killing blow in the frame the enemy was made) is entered at once, before Idle's first update
	// could ask for another.
	GetGameObject()->GetComponent<EnemyIdleState>()->SetEnabled(true);
	Update();
}

void EnemyStateMachine::Update()
{
	// Idle is a real state with a component to leave.
	SwitchToNextState(true);
}
