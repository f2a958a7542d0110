/*
 * Starts a clip when the state is enabled, then polls the animator on each update and calls the
 * derived class's Leave once the clip has finished.
 */
#include "Game/Game/Components/Characters/Player States/PlayerClipState.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"

PlayerClipState::PlayerClipState(const int& aClipId)
	: myClipId(aClipId)
{
}

void PlayerClipState::Start()
{
	SetEnabled(false);
}

void PlayerClipState::OnEnable()
{
	// Nothing plays if the state is enabled before its Start.
	if (HasStarted())
	{
		Player::GetInstance()->GetAnimator()->PlayPlayerClip(myClipId, 0.0f, false, false);
	}
}

void PlayerClipState::Update()
{
	if (CommonUtilities::InputFocusStack::HasFocus("Player") && Player::GetInstance()->GetAnimator()->IsFinished())
	{
		Leave();
	}
}
