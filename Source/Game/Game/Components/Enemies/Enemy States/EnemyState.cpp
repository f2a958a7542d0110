/*
 * Gives the enemy states their shared readings and actions, each going through the Enemy that
 * Start finds on the same object, so Start has to run first. PlayClip and ReachesFrame share
 * myLastFrame: a new clip resets it and each check moves it on. A second check in the same update
 * therefore finds no frame newly reached, so a state has to ask for all its frames in one call.
 */
#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"

#include <algorithm>

namespace
{
	constexpr float ourHitMemory = 3.0f;
}

void EnemyState::Start()
{
	myEnemy = GetGameObject()->GetComponent<Enemy>();
	SetEnabled(false);
}

Ptr<Enemy>& EnemyState::GetEnemy()
{
	return myEnemy;
}

float EnemyState::GetStat(const EnemyStat::Id& aStat)
{
	return myEnemy->GetStats()->GetBlackboard().Get<float>(aStat);
}

EnemyState::ToPlayer EnemyState::FindPlayer()
{
	const CommonUtilities::Vector3f offset =
		Player::GetInstance()->GetTransform()->GetWorldPosition() - GetTransform()->GetWorldPosition();
	return { offset.Length(), offset.GetNormalized() };
}

bool EnemyState::IsFlying()
{
	return myEnemy->GetKind() == EnemyKind::Flying;
}

bool EnemyState::WasHitLately()
{
	return Vesk::Time::GetTotalTime() - myEnemy->GetLastHitTime() < ourHitMemory;
}

void EnemyState::RequestState(const int& aState)
{
	myEnemy->GetStateMachine()->SetState(aState, false);
}

void EnemyState::PlayClip(const int& aClipId, const bool& aLoop)
{
	myEnemy->GetAnimator()->PlayEnemyClip(aClipId, 0.0f, aLoop);
	// -1 lies before frame 0, so a sound meant for the clip's very first frame is still reached.
	myLastFrame = -1;
}

// A frame counts as reached when the clip has come to it or past it since the last update, also
// across the wrap of a looping clip, so a long logic frame that skips it does not lose its sound.
bool EnemyState::ReachesFrame(std::initializer_list<int> someFrames)
{
	const int frame = myEnemy->GetAnimator()->GetCurrentFrame();
	const int last = myLastFrame;
	myLastFrame = frame;
	return std::ranges::any_of(someFrames, [frame, last](const int aFrame) {
		// With frames 0, 12 and 23, going from 10 to 13 reaches 12. Wrapping from 22 to 1 takes
		// the second branch, where 23 lies after 22. An unchanged frame leaves an empty span and
		// gives false.
		return frame >= last ? last < aFrame && aFrame <= frame : last < aFrame || aFrame <= frame;
	});
}

float EnemyState::GetClipLength()
{
	const std::shared_ptr<Vesk::Animation>& animation = myEnemy->GetAnimator()->GetCurrentPlayer().GetAnimation();
	return animation ? animation->myDuration : 0.0f;
}

void EnemyState::PlaySound(const std::string& aPath, const float& aVolume)
{
	AudioSource::PlayOneShot(aPath, GetTransform()->GetWorldPosition(), aVolume, 1.0f);
}
