/*
 * Drives one strike from a timer reset on entry: turning toward the player, one attack area at the
 * delay, a lunge for the grounded enemy, and a request for Idle at the clip's end. The strike
 * sound follows the animation frame instead, so tuning the attack delay does not move it.
 */
#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

namespace
{
	constexpr float ourLungeStart = 0.3f;
	constexpr float ourLungeEnd = 1.0f;
	constexpr float ourLungeSpeed = 600.0f;
	constexpr float ourStrikeHeight = 100.0f;
	constexpr float ourStrikeVolume = 2.0f;
}

void EnemyAttackingState::OnEnable()
{
	if (HasStarted())
	{
		myTimer = 0.0f;
		myHasStruck = false;
		PlayClip(EnemyClipId::Attack, true);
	}
}

void EnemyAttackingState::Update()
{
	const float delta = Vesk::Time::GetDeltaTime();
	myTimer += delta;
	if (!myHasStruck)
	{
		// Turning ends with the strike, so a player who sidesteps afterwards is not followed.
		GetEnemy()->RotateTowardsPlayer(FindPlayer().direction);
		// Tested before the clip's end below, so a long frame that passes both still strikes.
		if (myTimer >= GetStat(EnemyStat::AttackDelay))
		{
			myHasStruck = true;
			SpawnAttackArea(GetStat(EnemyStat::AttackAreaDistance), GetStat(EnemyStat::AttackAreaRadius));
		}
	}
	Lunge(delta);
	if (myTimer >= GetClipLength())
	{
		RequestState(EnemyStateId::Idle);
	}
	PlayStrike();
}

void EnemyAttackingState::SpawnAttackArea(const float& aDistance, const float& aRadius)
{
	Ptr<AttackAreaPrefab> area = GameObjectManager::Instantiate<AttackAreaPrefab>({}, {});
	Ptr<Transform>& transform = GetTransform();
	area->GetTransform()->SetWorldPosition(
		transform->GetWorldPosition() + transform->GetForward() * aDistance + CommonUtilities::Vector3f(0.0f, ourStrikeHeight, 0.0f));
	area->GetComponent<SphereCollider>()->SetRadius(aRadius);
	// It carries no damage: the player's loss per hit is its own.
	area->GetComponent<AttackArea>()->Init(GetGameObject(), false);
}

void EnemyAttackingState::Lunge(const float& aDelta)
{
	// The lunge covers about 420 units, 0.7 s at 600 a second, along the forward axis of each
	// frame: it bends while the enemy still turns and runs straight after the strike.
	if (!IsFlying() && myTimer > ourLungeStart && myTimer < ourLungeEnd)
	{
		Ptr<Transform>& transform = GetTransform();
		transform->TranslateWorld(transform->GetForward() * ourLungeSpeed * aDelta);
	}
}

void EnemyAttackingState::PlayStrike()
{
	if (IsFlying())
	{
		if (ReachesFrame({ 23 }))
		{
			PlaySound("Sound/Heavy-Hit.wav", ourStrikeVolume);
		}
	}
	else if (ReachesFrame({ 20 }))
	{
		PlaySound("Sound/Biting.wav", ourStrikeVolume);
	}
}
