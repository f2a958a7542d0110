#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"

// Something a broken object drops: it bursts out upwards in a random direction, spinning, is pulled
// ever harder towards the player's chest and is collected within reach of it. It flies on the
// scaled clock, so it hangs still while the game is paused.
class FlyingPickup : public Component
{
public:
	void Start() override;
	void Update() override;

protected:
	// Once, when the pickup reaches the player; the object goes right after.
	virtual void OnPickedUp() = 0;

private:
	float myAge = 0.0f;
	CommonUtilities::Vector3f myVelocity;
	// Degrees per second about x, y and z.
	CommonUtilities::Vector3f mySpin;
};
