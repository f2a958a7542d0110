#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"

// Flies its object from where it starts to a target at a steady pace, eased at both ends and
// lifted on an arc, and raises its event on arrival. Then it switches off every component of its
// object, its own included, and lets the object go about a second later.
class MagicTrail : public Component
{
public:
	void Start() override;
	void Update() override;

	// Must come before the trail's Start.
	void SetTarget(const CommonUtilities::Vector3f& aTarget);
	Event<>* GetOnArrived();

private:
	float GetProgress() const;
	void Arrive();

	float mySpeed = 1000.0f;
	float myDistance = 0.0f;
	float myArcHeight = 0.0f;
	float myTravelled = 0.0f;
	CommonUtilities::Vector3f myStart;
	CommonUtilities::Vector3f myTarget;
	Event<> myOnArrived;
};
