#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class Collider;

// Keeps a character on the ground: each frame it decides from the contacts of the last physics
// pass whether the character stands, lifts or lowers it onto the top of the environment box under
// it, and otherwise lets it fall. Horizontal movement belongs to the character's states.
class CharacterPhysics : public Component
{
public:
	// Required before the first Update. Contacts with the body never count as ground; the sensor's
	// contacts decide whether the character stands, the probe's which box top it stands on.
	void Init(const Ptr<Collider>& aBody, const Ptr<Collider>& aGroundSensor, const Ptr<Collider>& aGroundProbe);
	// As computed by the last Update.
	bool IsGrounded() const;
	// A character put somewhere new (a respawn, a new scene) must not carry its old fall there.
	void ResetVelocity();

	void Update() override;

private:
	bool TouchesGround();
	void SnapToGround();
	void Fall(const float& aDeltaTime);

	bool myGrounded = false;
	Ptr<Collider> myBody;
	Ptr<Collider> myGroundSensor;
	Ptr<Collider> myGroundProbe;
	CommonUtilities::Vector3f myVelocity;
};
