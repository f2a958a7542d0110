/*
 * Plays out a death in two parts: OnEnable makes the one-time changes, and Update slides the model
 * and counts toward the object's destruction. The slide starts from the position Start recorded,
 * so Start must come before both.
 */
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"

namespace
{
	constexpr float ourLinger = 1.0f;
	constexpr int ourHealthPerCurrency = 100;
}

void EnemyDeadState::Start()
{
	EnemyState::Start();
	myModel = GetTransform()->FindChild("Model");
	myModelStart = myModel->GetLocalPosition();
}

void EnemyDeadState::OnEnable()
{
	// Being enabled before Start is not a death: without this return it would already play the
	// cry, switch off the body and pay the player.
	if (!HasStarted())
	{
		return;
	}
	myTimer = 0.0f;
	PlayDeathCry();
	PlayClip(EnemyClipId::Death, false);
	RemoveBody();
	Ptr<Enemy>& enemy = GetEnemy();
	// Whole division drops the rest: a maximum health of 250 pays 2, and one below 100 pays
	// nothing.
	Player::GetInstance()->AddCurrency(enemy->GetStats()->GetBlackboard().Get<int>(EnemyStat::MaxHealth) / ourHealthPerCurrency);
}

// A death clip of no length has already run: the model is settled at once rather than at 0 / 0.
void EnemyDeadState::Update()
{
	const float length = GetClipLength();
	const float progress = length > 0.0f ? GetEnemy()->GetAnimator()->GetCurrentPlayer().GetTime() / length : 1.0f;
	// With the model hung at height -80, a quarter of the clip gives -80 + 20 = -60, and the full
	// clip gives zero.
	myModel->SetLocalPosition(myModelStart - myModelStart * progress);
	myTimer += Vesk::Time::GetDeltaTime();
	// A clip of 2 s removes the enemy 3 s after entry; one of no length, after 1 s.
	if (myTimer >= length + ourLinger)
	{
		GetGameObject()->Destroy();
	}
}

void EnemyDeadState::PlayDeathCry()
{
	const bool fromSpawner = GetEnemy()->IsFromSpawner();
	if (IsFlying())
	{
		PlaySound(fromSpawner ? "Sound/Flying_die_2.wav" : "Sound/Flying_die.wav", 0.5f);
	}
	else
	{
		PlaySound(fromSpawner ? "Sound/Walking_Die_2.wav" : "Sound/Walking_Die.wav", 0.42f);
	}
}

// The body falls no further and blocks nothing, and no blow reaches it.
void EnemyDeadState::RemoveBody()
{
	GetGameObject()->GetComponent<CharacterPhysics>()->SetEnabled(false);
	for (Ptr<Collider>& collider : GetGameObject()->GetComponents<Collider>())
	{
		collider->SetEnabled(false);
	}
}
