#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class MeshRenderer;

// Grows its object's model from nothing to full size, easing in and out, once, then switches off.
// The model is hidden from the moment this is added: an enemy made during a frame is drawn in that
// frame, before anything on it has started.
class SpawnAnimation : public Component
{
public:
	void Awake() override;
	void Update() override;

private:
	Ptr<MeshRenderer> myRenderer;
	float myTimer = 0.0f;
	float myDuration = 0.4f;
};
