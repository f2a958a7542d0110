#pragma once

#include "Game/Engine/GO System/Component.h"

// Something the game camera keeps in view, weighed against the other such points.
class CameraInterestPoint : public Component
{
public:
	// Registers with the controller on the main camera, if there is one.
	void Start() override;
	// A point that outlives its scene registers with the new scene's camera.
	void OnSceneLoaded() override;
	void DebugDraw() override;

	float GetWeight() const;
	// Negative weights push the camera away.
	void SetWeight(const float& aWeight);

private:
	float myWeight = 1.0f;
};
