#include "Game/Game/Components/Characters/Player States/PlayerRangedAttackState.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Characters/ProjectileBehavior.h"
#include "Game/Game/Components/Characters/ProjectilePrefab.h"
#include "CommonUtilities/Math/Angles.h"

#include <cmath>

using CommonUtilities::ActionManager;
using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourLaunchHeight = 115.0f;
	constexpr float ourLaunchDistance = 90.0f;
	constexpr float ourProjectileSpeed = 5400.0f;
	constexpr float ourProjectileRange = 10000.0f;
	// A shot that ends with Aim still held picks the raise clip up where the arms are already up.
	constexpr float ourReraiseTime = 0.63f;
}

void PlayerRangedAttackState::Start()
{
	SetEnabled(false);
}

void PlayerRangedAttackState::OnEnable()
{
	if (!HasStarted())
	{
		return;
	}
	if (myReticle.Expired())
	{
		myReticle = GameObjectManager::Find("Reticle");
	}
	myPhase = Aiming;
	Raise(0.0f);
}

// Only the phase held as the update begins acts: a shot fired while aiming must not be taken again
// by the shooting phase on the same press.
void PlayerRangedAttackState::Update()
{
	if (!Player::HasInputFocus())
	{
		return;
	}
	FaceReticle();
	switch (myPhase)
	{
	case Aiming:
		UpdateAiming();
		break;
	case Shooting:
		UpdateShooting();
		break;
	case Lowering:
		UpdateLowering();
		break;
	}
}

Vector3f PlayerRangedAttackState::GetAimDirection()
{
	if (myReticle.Expired())
	{
		return {};
	}
	return (myReticle->GetTransform()->GetWorldPosition() - GetTransform()->GetWorldPosition()).GetNormalized();
}

// Without a reticle the player keeps its facing; with one on its very spot the rule turns it to +x.
void PlayerRangedAttackState::FaceReticle()
{
	if (myReticle.Expired())
	{
		return;
	}
	const Vector3f direction = GetAimDirection();
	const float yaw = std::atan2(-direction.z, direction.x) * CommonUtilities::ourRadiansToDegrees + 90.0f;
	GetTransform()->SetLocalRotation({ 0.0f, yaw, 0.0f });
}

// A release on the frame of a press still fires, then lowers at once.
void PlayerRangedAttackState::UpdateAiming()
{
	if (CanFire())
	{
		FireProjectile();
	}
	if (ActionManager::IsUp(CommonUtilities::Action::Aim))
	{
		Lower();
	}
}

void PlayerRangedAttackState::UpdateShooting()
{
	if (!Player::GetInstance()->GetAnimator()->IsFinished())
	{
		if (CanFire())
		{
			FireProjectile();
		}
		return;
	}
	if (ActionManager::IsHeld(CommonUtilities::Action::Aim))
	{
		myPhase = Aiming;
		Raise(ourReraiseTime);
	}
	else
	{
		Lower();
	}
}

// The reversed clip stops at its start, but the lowering ends on any time at or before it, so it
// cannot be left waiting for a frame the clock stepped past.
void PlayerRangedAttackState::UpdateLowering()
{
	Ptr<Player> player = Player::GetInstance();
	if (player->GetAnimator()->GetCurrentFrame() <= 0)
	{
		player->GetStateMachine()->SetState(PlayerStateId::Walk, false);
		player->GetAnimator()->PlayPlayerClip(PlayerClipId::Idle, 0.0f, true, false);
	}
}

bool PlayerRangedAttackState::CanFire()
{
	return ActionManager::IsPressed(CommonUtilities::Action::Attack)
		&& Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Ammo) > 0;
}

// A shot with no way to the reticle (none in the scene, or the player standing on it) flies along
// the player's facing rather than hanging where it starts.
void PlayerRangedAttackState::FireProjectile()
{
	Ptr<Player> player = Player::GetInstance();
	Ptr<Transform>& transform = GetTransform();
	Vector3f direction = GetAimDirection();
	if (direction.LengthSqr() < 0.25f)
	{
		direction = transform->GetForward().GetNormalized();
	}
	player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Ammo) -= 1;
	const Vector3f position = transform->GetWorldPosition();
	const Vector3f launch = position + Vector3f(0.0f, ourLaunchHeight, 0.0f) + direction * ourLaunchDistance;
	GameObjectManager::Instantiate<ProjectilePrefab>(launch, {})
		->GetComponent<ProjectileBehavior>()
		->Init(direction * ourProjectileSpeed, ourProjectileRange);
	myPhase = Shooting;
	AudioSource::PlayOneShot("Sound/Fireball.wav", position, 1.0f, 1.0f);
	player->GetAnimator()->PlayPlayerClip(PlayerClipId::RangedAttack, 0.0f, false, false);
}

void PlayerRangedAttackState::Raise(const float& aStartTime)
{
	Player::GetInstance()->GetAnimator()->PlayPlayerClip(PlayerClipId::IdleToRanged, aStartTime, false, false);
}

void PlayerRangedAttackState::Lower()
{
	myPhase = Lowering;
	Player::GetInstance()->GetAnimator()->PlayPlayerClip(PlayerClipId::IdleToRanged, 0.0f, false, true);
}
