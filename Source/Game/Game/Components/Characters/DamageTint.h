#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class MeshRenderer;

// Flashes the object's model far brighter than white when it is hit, fading back to white over a
// fifth of a second of game time.
class DamageTint : public Component
{
public:
	// Restarts the flash from its full brightness.
	void Trigger();

	void Start() override;
	void Update() override;

private:
	float myDuration = 0.2f;
	float myTimer = 0.0f;
	CommonUtilities::Color myTint{ 100.0f, 100.0f, 100.0f, 1.0f };
	Ptr<MeshRenderer> myRenderer;
};
