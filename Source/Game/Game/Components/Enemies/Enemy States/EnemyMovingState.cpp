#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

#include <algorithm>

namespace
{
	constexpr float ourGiveUpTime = 3.0f;
	constexpr float ourFirstAttackDelay = 1.0f;
	constexpr float ourAttackFacing = 0.9f;
}

void EnemyMovingState::OnEnable()
{
	if (HasStarted())
	{
		myLostTimer = 0.0f;
		myAttackCountdown = ourFirstAttackDelay;
		PlayClip(EnemyClipId::Move, true);
	}
}

// Until the first second is over the lost timer runs even while the player is in sight; it is short
// of the give-up time then.
void EnemyMovingState::Update()
{
	const float delta = Vesk::Time::GetDeltaTime();
	myAttackCountdown -= delta;
	const bool engaged = GetEnemy()->CanSeePlayer() || WasHitLately();
	if (engaged && myAttackCountdown < 0.0f)
	{
		myLostTimer = 0.0f;
	}
	else
	{
		myLostTimer += delta;
		if (myLostTimer >= ourGiveUpTime)
		{
			RequestState(EnemyStateId::Idle);
			return;
		}
	}
	const ToPlayer player = FindPlayer();
	const bool facing = player.direction.Dot(GetTransform()->GetForward()) > ourAttackFacing;
	if (player.distance < GetStat(EnemyStat::AttackRange) && facing && myAttackCountdown < 0.0f)
	{
		RequestState(EnemyStateId::Attacking);
	}
	else
	{
		Chase(player, delta);
	}
	PlaySteps();
}

// Full speed while facing within 60 degrees of the player, slower as it turns, and none while facing
// away; inside the attack range it only turns.
void EnemyMovingState::Chase(const ToPlayer& aPlayer, const float& aDelta)
{
	GetEnemy()->RotateTowardsPlayer(aPlayer.direction);
	if (aPlayer.distance <= GetStat(EnemyStat::AttackRange))
	{
		return;
	}
	Ptr<Transform>& transform = GetTransform();
	const float pace = std::clamp(2.0f * aPlayer.direction.Dot(transform->GetForward()), 0.0f, 1.0f);
	transform->Translate(aPlayer.direction * GetStat(EnemyStat::MovementSpeed) * pace * aDelta);
}

void EnemyMovingState::PlaySteps()
{
	if (IsFlying())
	{
		if (ReachesFrame({ 7, 23, 39, 55 }))
		{
			PlaySound("Sound/Flapping.wav", 1.0f);
		}
	}
	else if (ReachesFrame({ 0, 12, 23 }))
	{
		PlaySound("Sound/Enemy_Step-2.wav", 0.2f);
	}
}
