/*
 * Moves a barrier between the height it was placed at and a point 310 units lower. Open and Close
 * only choose a direction and restart the timer through StartMotion; Update then does the moving
 * and settles the final state. Start has to run first, because both end positions are recorded
 * there.
 */
#include "Game/Game/Components/Level Objects/Gate.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Level Objects/FirstCollider.h"

void Gate::Start()
{
	myClosedPosition = GetTransform()->GetWorldPosition();
	myOpenPosition = myClosedPosition - CommonUtilities::Vector3f(0.0f, ourSinkDepth, 0.0f);
}

void Gate::Update()
{
	if (myState != GateState::Opening && myState != GateState::Closing)
	{
		return;
	}
	myTimer += Vesk::Time::GetDeltaTime();
	const bool opening = myState == GateState::Opening;
	if (myTimer >= myDuration)
	{
		// Clamping makes the ratio below exactly 1, so the last step lands on the end position
		// however long the frame was.
		myTimer = myDuration;
		myState = opening ? GateState::Open : GateState::Closed;
		if (opening)
		{
			// Only a gate that is fully down stops blocking and being drawn; while it sinks it
			// still does both.
			EnableFirstCollider(*GetGameObject().Raw(), false);
			GetGameObject()->GetComponent<MeshRenderer>()->SetEnabled(false);
		}
	}
	// Eases both ends of the run: after 0.25 of 1 second the ratio 0.25 becomes about 0.16, after
	// 0.5 it is 0.5.
	const float eased = CommonUtilities::SmoothStep(myTimer / myDuration);
	GetTransform()->SetWorldPosition(opening ? CommonUtilities::Lerp(myClosedPosition, myOpenPosition, eased)
		: CommonUtilities::Lerp(myOpenPosition, myClosedPosition, eased));
}

void Gate::Open()
{
	if (myState == GateState::Closed || myState == GateState::Closing)
	{
		StartMotion(GateState::Opening);
	}
}

void Gate::Close()
{
	if (myState == GateState::Opening || myState == GateState::Open)
	{
		StartMotion(GateState::Closing);
		EnableFirstCollider(*GetGameObject().Raw(), true);
		GetGameObject()->GetComponent<MeshRenderer>()->SetEnabled(true);
	}
}

bool Gate::IsOpen() const
{
	return myState == GateState::Open;
}

int Gate::GetState() const
{
	return myState;
}

void Gate::SetId(const std::uint32_t& anId)
{
	myId = anId;
}

std::uint32_t Gate::GetId() const
{
	return myId;
}

void Gate::StartMotion(const GateState::Id& aState)
{
	AudioSource::PlayOneShot("Sound/Gate.wav", GetTransform()->GetWorldPosition(), 1.0f, 1.0f);
	myState = aState;
	myTimer = 0.0f;
}
