/*
 * Begin stores both poses and zeroes the timer; each Blend then poses the camera from those stored
 * values, not from where it stands, so Begin must come first.
 */
#include "Game/Game/Components/Characters/Player States/CameraMove.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Game/Engine/Components/Transform.h"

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
	// The duration divides the timer, so it must be above zero.
	const float eased = CommonUtilities::SmoothStep(myTimer / aDuration);
	aCamera.SetLocalPosition(myStartPosition + (myTargetPosition - myStartPosition) * eased);
	aCamera.SetLocalRotation(myStartRotation + (myTargetRotation - myStartRotation) * eased);
}
