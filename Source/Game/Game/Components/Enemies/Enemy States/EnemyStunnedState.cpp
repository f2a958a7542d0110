/*
 * Plays the hit clip once on entry, then asks the animator each update whether it has finished
 * before requesting Moving.
 */
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"

#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

void EnemyStunnedState::OnEnable()
{
	if (HasStarted())
	{
		PlayClip(EnemyClipId::Hit, false);
	}
}

void EnemyStunnedState::Update()
{
	if (GetEnemy()->GetAnimator()->IsFinished())
	{
		RequestState(EnemyStateId::Moving);
	}
}
