#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class DelayedDestroy;
class MeshRenderer;

// Walked into, it raises the player's maximum health by one, heals 100 and plays the pickup
// animation, then shrinks away from the size it was placed at over three seconds. It is taken once.
class HealthUpgrade final : public Component
{
public:
	void Start() override;
	void Update() override;

private:
	void Take();
	void Shrink();

	Ptr<DelayedDestroy> myDelayedDestroy;
	Ptr<MeshRenderer> myRenderer;
	CommonUtilities::Vector3f myPlacedScale;
	bool myTaken = false;
};
