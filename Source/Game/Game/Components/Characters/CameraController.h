#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <vector>

class Camera;
class CameraInterestPoint;

// Moves the game camera after the weighted average of the interest points, at a fixed offset and
// a fixed rotation from "Json/Data/Game". The farther the camera is behind, the faster it goes;
// it follows on the unscaled clock, so it goes on while the game is paused.
class CameraController : public Component
{
public:
	// Needs the Camera on its own object.
	void Awake() override;
	void Update() override;
	void OnEnable() override;
	void OnDisable() override;
	void DebugDraw() override;

	// A point already listed is not listed twice.
	void AddInterestPoint(Ptr<CameraInterestPoint> anInterestPoint);

private:
	void ReadSettings();
	void ResetPose();
	// Without any point the focus stays where it was.
	void UpdateFocus();

	Ptr<Camera> myCamera;
	std::vector<Ptr<CameraInterestPoint>> myInterestPoints;
	CommonUtilities::Vector3f myFocusPoint;
	float myMovementSpeed = 0.0f;
	CommonUtilities::Vector3f myPositionOffset;
	CommonUtilities::Vector3f myRotation;
	// Set on waking, so that the first update places the camera rather than moving it.
	bool mySnap = false;
};
