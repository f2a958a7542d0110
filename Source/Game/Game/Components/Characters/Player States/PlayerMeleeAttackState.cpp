/*
 * Runs a sword attack as a small phase machine: enabling the state begins the wind-up, and Update
 * hands each frame to the current phase. The wind-up ends in a charged or a quick swing, and a
 * quick one can lead on to a second. StartSwing is the one way into a swing and takes its reach,
 * damage factor, sound and clip from a constant record. The swings share one timer, which Lunge
 * advances, and the last of them ends by asking the player's state machine for Walk.
 */
#include "Game/Game/Components/Characters/Player States/PlayerMeleeAttackState.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "CommonUtilities/Math/Angles.h"

#include <algorithm>
#include <cmath>

using CommonUtilities::ActionManager;
using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourChargedVolume = 1.0f;
	constexpr float ourSwingVolume = 0.5f;
	// A queued second swing waits until the first has swung through.
	constexpr int ourComboFrame = 10;

	bool IsAttackReleased()
	{
		return ActionManager::IsReleased(CommonUtilities::Action::Attack);
	}
}

const PlayerMeleeAttackState::Swing PlayerMeleeAttackState::ourQuickSwing = { FirstSwing, 150.0f, 100.0f, 1, "Sound/Sword-Whoosh_2.wav",
	PlayerClipId::MeleeAttack01 };
const PlayerMeleeAttackState::Swing PlayerMeleeAttackState::ourSecondSwing = { SecondSwing, 150.0f, 100.0f, 1, "Sound/Sword-Whoosh.wav",
	PlayerClipId::MeleeAttack02 };
const PlayerMeleeAttackState::Swing PlayerMeleeAttackState::ourChargedSwing = { ChargedSwing, 200.0f, 200.0f, 2, "Sound/Heavy.wav",
	PlayerClipId::ChargeAttack };

void PlayerMeleeAttackState::Start()
{
	SetEnabled(false);
}

void PlayerMeleeAttackState::OnEnable()
{
	if (HasStarted())
	{
		Player::GetInstance()->GetAnimator()->PlayPlayerClip(PlayerClipId::WindupCharge, 0.0f, false, false);
		myPhase = WindUp;
		myPhaseTimer = 0.0f;
		myComboQueued = false;
		FaceReticle();
	}
	mySwingVolume = ourSwingVolume;
}

// Without a reticle in the scene the player swings the way it already faces.
void PlayerMeleeAttackState::FaceReticle()
{
	// The handle is kept between attacks and looked up again only when the reticle it held has
	// gone.
	if (myReticle.Expired())
	{
		myReticle = GameObjectManager::Find("Reticle");
		if (myReticle.Expired())
		{
			return;
		}
	}
	const Vector3f target = myReticle->GetTransform()->GetWorldPosition();
	const Vector3f position = GetTransform()->GetWorldPosition();
	// With x before z, yaw 0 faces +z and a target straight along +x gives 90; height plays no
	// part.
	const float yaw = std::atan2(target.x - position.x, target.z - position.z) * CommonUtilities::ourRadiansToDegrees;
	GetTransform()->SetLocalRotation({ 0.0f, yaw, 0.0f });
}

void PlayerMeleeAttackState::Update()
{
	// Without input focus the lunge and its timer stand still, and a release in that time is not
	// queued.
	if (!Player::HasInputFocus())
	{
		return;
	}
	switch (myPhase)
	{
	case WindUp:
		UpdateWindUp();
		break;
	case FirstSwing:
		UpdateFirstSwing();
		break;
	case SecondSwing:
		Lunge(mySwingLungeSpeed, mySwingLungeTime);
		ReturnWhenFinished();
		break;
	case ChargedSwing:
		Lunge(myChargedLungeSpeed, myChargedLungeTime);
		ReturnWhenFinished();
		break;
	}
}

// The end of the wind-up wins over a release on the same frame: the swing is then charged.
void PlayerMeleeAttackState::UpdateWindUp()
{
	if (Player::GetInstance()->GetAnimator()->IsFinished())
	{
		StartSwing(ourChargedSwing, ourChargedVolume);
	}
	else if (IsAttackReleased())
	{
		StartSwing(ourQuickSwing, mySwingVolume);
	}
}

void PlayerMeleeAttackState::UpdateFirstSwing()
{
	Lunge(mySwingLungeSpeed, mySwingLungeTime);
	if (IsAttackReleased())
	{
		myComboQueued = true;
	}
	// A release before frame 10 is remembered and acts at frame 10; a later one acts at once.
	if (myComboQueued && Player::GetInstance()->GetAnimator()->GetCurrentFrame() >= ourComboFrame)
	{
		// The first swing has already run the timer on; without the reset the second would lose
		// some or all of its lunge.
		myPhaseTimer = 0.0f;
		myComboQueued = false;
		StartSwing(ourSecondSwing, mySwingVolume);
		// Leaving here keeps the finish test below off the clip that has just begun.
		return;
	}
	ReturnWhenFinished();
}

void PlayerMeleeAttackState::StartSwing(const Swing& aSwing, const float& aVolume)
{
	Ptr<Player> player = Player::GetInstance();
	player->MeleeHitTest(aSwing.distance, aSwing.radius, aSwing.multiplier);
	myPhase = aSwing.phase;
	AudioSource::PlayOneShot(aSwing.sound, GetTransform()->GetWorldPosition(), aVolume, 1.0f);
	player->GetAnimator()->PlayPlayerClip(aSwing.clip, 0.0f, false, false);
}

void PlayerMeleeAttackState::Lunge(const float& aSpeed, const float& aTime)
{
	const float before = myPhaseTimer;
	myPhaseTimer += Vesk::Time::GetDeltaTime();
	// For a time of 0.1, a frame from 0.09 to 0.11 counts 0.01, which is 8 units at speed 800;
	// later frames count 0.
	const float moving = std::clamp(aTime - before, 0.0f, myPhaseTimer - before);
	if (moving > 0.0f)
	{
		Ptr<Transform>& transform = GetTransform();
		transform->TranslateWorld(transform->GetForward() * (aSpeed * moving));
	}
}

void PlayerMeleeAttackState::ReturnWhenFinished()
{
	Ptr<Player> player = Player::GetInstance();
	if (player->GetAnimator()->IsFinished())
	{
		player->GetStateMachine()->SetState(PlayerStateId::Walk, false);
	}
}
