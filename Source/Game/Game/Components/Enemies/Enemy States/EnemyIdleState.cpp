#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace
{
	// Of each kind's cries, the one every enemy from a spawner gives.
	constexpr std::size_t ourSpawnedAlert = 1;

	const std::vector<std::string> ourFlyingAlerts = { "Sound/Gibberish.wav", "Sound/Flying_Small.wav", "Sound/Flying_Spot.wav" };
	const std::vector<std::string> ourGroundedAlerts = { "Sound/Monster_grunt_1.wav", "Sound/Monster_grunt_2.wav",
		"Sound/Monster_grunt_3.wav", "Sound/Monster_grunt_4.wav" };
}

void EnemyIdleState::OnEnable()
{
	if (HasStarted())
	{
		PlayClip(EnemyClipId::Idle, true);
	}
}

void EnemyIdleState::Update()
{
	if (!GetEnemy()->CanSeePlayer() && !WasHitLately())
	{
		return;
	}
	PlayAlert();
	RequestState(EnemyStateId::Moving);
}

// An enemy from a spawner always gives the same cry, so a wave does not sound like a crowd.
void EnemyIdleState::PlayAlert()
{
	const std::vector<std::string>& alerts = IsFlying() ? ourFlyingAlerts : ourGroundedAlerts;
	if (GetEnemy()->IsFromSpawner())
	{
		PlaySound(alerts[ourSpawnedAlert], 1.0f);
		return;
	}
	AudioSource::PlayRandomOneShot(alerts, GetTransform()->GetWorldPosition(), 1.0f, 1.0f);
}
