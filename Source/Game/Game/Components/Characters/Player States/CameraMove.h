#pragma once

#include "CommonUtilities/Math/Vector3.h"

class Transform;

// A scripted move of the camera from one local pose to another, eased in and out over a given
// time; the player's scripted sequences take the camera away from its controller with it.
class CameraMove
{
public:
	// The camera's local pose at this moment is the start; the move begins at its start.
	void Begin(Transform& aCamera, const CommonUtilities::Vector3f& aTargetPosition,
		const CommonUtilities::Vector3f& aTargetRotation);
	// Advances the move by aDelta seconds and poses the camera along it; the pose holds at the
	// target once aDuration has passed.
	void Blend(Transform& aCamera, const float& aDuration, const float& aDelta);

private:
	CommonUtilities::Vector3f myStartPosition;
	CommonUtilities::Vector3f myStartRotation;
	CommonUtilities::Vector3f myTargetPosition;
	CommonUtilities::Vector3f myTargetRotation;
	float myTimer = 0.0f;
};
