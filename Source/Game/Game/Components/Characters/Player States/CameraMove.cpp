#include "Game/Game/Components/Characters/Player States/CameraMove.h"

#include "Game/Engine/Components/Transform.h"

#include <algorithm>

void CameraMove::Begin(Transform& aCamera, const CommonUtilities::Vector3f& aTargetPosition,
	const CommonUtilities::Vector3f& aTargetRotation)
{
	myStartPosition = aCamera.GetLocalPosition();
	myStartRotation = aCamera.GetLocalRotation();
	myTargetPosition = aTargetPosition;
	myTargetRotation = aTargetRotation;
	myTimer = 0.0f;
}

void CameraMove::Blend(Transform& aCamera, const float& aDuration, const float& aDelta)
{
	myTimer += aDelta;
	const float progress = std::clamp(myTimer / aDuration, 0.0f, 1.0f);
	const float eased = progress * progress * (3.0f - 2.0f * progress);
	aCamera.SetLocalPosition(myStartPosition + (myTargetPosition - myStartPosition) * eased);
	aCamera.SetLocalRotation(myStartRotation + (myTargetRotation - myStartRotation) * eased);
}
