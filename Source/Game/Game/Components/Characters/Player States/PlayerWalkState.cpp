/*
 * Turns stick and key input into a camera-relative direction and feeds it to one of two modes,
 * idle or running, chosen by myRunning. Idle waits for input and switches to running; running
 * plays footsteps, turns, moves and may ask for a roll. An update that does not switch modes goes
 * on to the attack requests. A turn, once started, keeps its own start yaw, delta and timer across
 * updates until its time is up.
 */
#include "Game/Game/Components/Characters/Player States/PlayerWalkState.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "CommonUtilities/Math/Angles.h"

#include <algorithm>
#include <cmath>

using CommonUtilities::ActionManager;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// The camera looks along the world's diagonal, so "up" runs along (+x, +z).
	constexpr float ourCameraYaw = -0.7853982f;
	constexpr int ourFirstFootstepFrame = 6;
	constexpr int ourSecondFootstepFrame = 14;
	constexpr float ourFootstepVolume = 0.69f;

	void PlayLooping(Ptr<Animator>& anAnimator, const int& aClip)
	{
		anAnimator->PlayPlayerClip(aClip, 0.0f, true, false);
	}
}

void PlayerWalkState::Start()
{
	// Needs Player::Awake to have run, since that fills the stats pointer. The value is kept from
	// here on, so later changes to the stat do not reach this state.
	myMovementSpeed = Player::GetInstance()->GetStats()->GetBlackboard().Get<float>(PlayerStatsKey::MovementSpeed);
	SetEnabled(false);
}

void PlayerWalkState::OnEnable()
{
	if (HasStarted())
	{
		Ptr<Animator> animator = Player::GetInstance()->GetAnimator();
		PlayLooping(animator, PlayerClipId::Idle);
	}
}

void PlayerWalkState::Update()
{
	if (!Player::HasInputFocus())
	{
		return;
	}
	const Vector2f direction = ReadDirection();
	// Yaw 0 faces +z and yaw 90 faces +x: direction (1, 0) gives 0 + 90 = 90, and (0, 1) gives -90
	// + 90 = 0.
	const float facing = std::atan2(-direction.y, direction.x) * CommonUtilities::ourRadiansToDegrees + 90.0f;
	Ptr<Animator> animator = Player::GetInstance()->GetAnimator();
	if (myRunning ? UpdateRunning(animator, direction, facing) : UpdateIdle(animator, direction))
	{
		RequestAttack();
	}
}

Vector2f PlayerWalkState::ReadDirection()
{
	const Vector2f& stick = CommonUtilities::XInputManager::GetController(0).GetLeftStick();
	const Vector2f axis = CommonUtilities::InputHandler::GetMovementAxis().GetNormalized();
	const float x = std::clamp(stick.x + axis.x, -1.0f, 1.0f);
	const float y = std::clamp(stick.y + axis.y, -1.0f, 1.0f);
	const float cosine = std::cos(ourCameraYaw);
	const float sine = std::sin(ourCameraYaw);
	// At -45 degrees, up (0, 1) becomes (0.71, 0.71) and right (1, 0) becomes (0.71, -0.71).
	// Normalising last makes a half-tilted stick run as fast as a full one.
	return Vector2f(cosine * x - sine * y, sine * x + cosine * y).GetNormalized();
}

bool PlayerWalkState::UpdateIdle(Ptr<Animator>& anAnimator, const Vector2f& aDirection)
{
	// The first running frame only changes the clip.
	if (aDirection != Vector2f())
	{
		PlayLooping(anAnimator, PlayerClipId::Run);
		myRunning = true;
		return false;
	}
	if (anAnimator->GetCurrentClip() != PlayerClipId::Idle)
	{
		PlayLooping(anAnimator, PlayerClipId::Idle);
	}
	return true;
}

bool PlayerWalkState::UpdateRunning(Ptr<Animator>& anAnimator, const Vector2f& aDirection, const float& aFacing)
{
	// OnEnable starts Idle even when myRunning is still set from before, so a return in mid-run
	// has to put Run back.
	if (anAnimator->GetCurrentClip() != PlayerClipId::Run)
	{
		PlayLooping(anAnimator, PlayerClipId::Run);
	}
	// A turn under way runs to its end even when the input is let go.
	if (aDirection == Vector2f() && !myTurning)
	{
		myRunning = false;
		PlayLooping(anAnimator, PlayerClipId::Idle);
		return false;
	}
	PlayFootsteps(anAnimator);
	TurnAndMove(aDirection, aFacing);
	RequestRoll(aFacing);
	return true;
}

void PlayerWalkState::PlayFootsteps(Ptr<Animator>& anAnimator)
{
	const int frame = anAnimator->GetCurrentFrame();
	if (frame != ourFirstFootstepFrame && frame != ourSecondFootstepFrame)
	{
		myFootstepLatch = false;
		return;
	}
	if (myFootstepLatch)
	{
		return;
	}
	// Set before the ground check, so landing while the same footstep frame still shows does not
	// sound a late step.
	myFootstepLatch = true;
	Ptr<Player> player = Player::GetInstance();
	if (player->GetCharacterPhysics()->IsGrounded())
	{
		const char* sound = frame == ourFirstFootstepFrame ? "Sound/Walk.wav" : "Sound/Walk_2.wav";
		AudioSource::PlayOneShot(sound, GetTransform()->GetWorldPosition(), ourFootstepVolume, 1.0f);
	}
}

void PlayerWalkState::TurnAndMove(const Vector2f& aDirection, const float& aFacing)
{
	// Only a changed direction starts a turn; stopping and running on the same way does not. A
	// change during a turn starts a new one from the yaw reached so far.
	if (aDirection != myLastDirection && aDirection != Vector2f())
	{
		StartTurn(aDirection, aFacing);
	}
	const float delta = Vesk::Time::GetDeltaTime();
	Ptr<Transform>& transform = GetTransform();
	if (myTurning)
	{
		myTurnTimer += delta;
		// The last update of a turn lands on the facing instead of passing it.
		const float fraction = std::min(myTurnTimer / myTurnDuration, 1.0f);
		transform->SetWorldRotation({ 0.0f, myTurnStartYaw + myTurnDelta * fraction, 0.0f });
		if (myTurnTimer > myTurnDuration)
		{
			myTurning = false;
			myTurnTimer = 0.0f;
		}
	}
	else
	{
		transform->SetWorldRotation({ 0.0f, aFacing, 0.0f });
	}
	// Movement follows the input at once, not the facing, so a turn does not bend the path. With
	// the input let go, the turn finishes on the spot.
	transform->TranslateWorld(Vector3f(aDirection.x, 0.0f, aDirection.y) * (myMovementSpeed * delta));
}

void PlayerWalkState::StartTurn(const Vector2f& aDirection, const float& aFacing)
{
	myTurnStartYaw = GetTransform()->GetWorldRotation().y;
	myTurnDelta = aFacing - myTurnStartYaw;
	// Takes the short way round: from -45 to 225 the difference is 270, which becomes -90.
	if (myTurnDelta > 180.0f)
	{
		myTurnDelta -= 360.0f;
	}
	else if (myTurnDelta < -180.0f)
	{
		myTurnDelta += 360.0f;
	}
	myTurning = true;
	myTurnTimer = 0.0f;
	myLastDirection = aDirection;
}

// Only running counts toward the next roll, so a roll cannot start from standing.
void PlayerWalkState::RequestRoll(const float& aFacing)
{
	if (ActionManager::IsHeld(CommonUtilities::Action::Roll) && myRollTimer > myRollCooldown)
	{
		GetTransform()->SetWorldRotation({ 0.0f, aFacing, 0.0f });
		// Spent even when RequestAttack replaces the roll later in this update.
		myRollTimer = 0.0f;
		Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Roll, false);
		return;
	}
	myRollTimer += Vesk::Time::GetDeltaTime();
}

// Replaces a roll asked for in the same update.
void PlayerWalkState::RequestAttack()
{
	Ptr<Player> player = Player::GetInstance();
	const bool rangedUnlocked = player->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked);
	// Aim wins over an Attack press on the same update. While the ranged attack is locked, holding
	// Aim changes nothing and Attack still starts the melee.
	if (ActionManager::IsHeld(CommonUtilities::Action::Aim) && rangedUnlocked)
	{
		player->GetStateMachine()->SetState(PlayerStateId::RangedAttack, false);
	}
	else if (ActionManager::IsPressed(CommonUtilities::Action::Attack))
	{
		player->GetStateMachine()->SetState(PlayerStateId::MeleeAttack, false);
	}
}
