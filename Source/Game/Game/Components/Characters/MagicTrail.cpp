#include "Game/Game/Components/Characters/MagicTrail.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>

namespace
{
	constexpr float ourArcHeightPerDistance = 0.12f;
	constexpr float ourLingerSeconds = 1.0f;
}

void MagicTrail::Start()
{
	myStart = GetTransform()->GetWorldPosition();
	myDistance = (myStart - myTarget).Length();
	myArcHeight = ourArcHeightPerDistance * myDistance;
}

void MagicTrail::Update()
{
	myTravelled = std::min(myTravelled + Vesk::Time::GetDeltaTime() * mySpeed, myDistance);
	const float progress = GetProgress();
	const float eased = CommonUtilities::SmoothStep(progress);
	const float fromMiddle = 2.0f * progress - 1.0f;
	CommonUtilities::Vector3f position = myStart + (myTarget - myStart) * eased;
	position.y += (1.0f - fromMiddle * fromMiddle) * myArcHeight;
	GetTransform()->SetWorldPosition(position);
	if (progress >= 1.0f)
	{
		Arrive();
	}
}

void MagicTrail::SetTarget(const CommonUtilities::Vector3f& aTarget)
{
	myTarget = aTarget;
}

Event<>* MagicTrail::GetOnArrived()
{
	return &myOnArrived;
}

// A trail between equal points has nothing to travel: it is there at once.
float MagicTrail::GetProgress() const
{
	return myDistance > 0.0f ? myTravelled / myDistance : 1.0f;
}

// The listeners see the trail still whole; then it stops, with its particles and its pull on the camera.
void MagicTrail::Arrive()
{
	myOnArrived.Raise();
	for (Ptr<Component>& component : GetGameObject()->GetAllComponents())
	{
		component->SetEnabled(false);
	}
	GetGameObject()->AddComponent<DelayedDestroy>()->SetTime(ourLingerSeconds);
}
