#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"

// The player's fireball: flies straight until it has covered its range and bursts into one attack
// area of the player's on the first thing it meets, with a boom and an explosion effect.
class ProjectileBehavior : public Component
{
public:
	~ProjectileBehavior() override = default;

	void Init(const CommonUtilities::Vector3f& aVelocity, const float& aRange);

	void Update() override;
	void OnTriggerEnter(Ptr<Collider>& anOther) override;

private:
	// A fast shot jumps further in a frame than its sphere is wide, so each step is swept by a ray
	// to catch the solid things it would pass through between two physics passes.
	bool SweepStep(const CommonUtilities::Vector3f& aStep);
	void Explode(const CommonUtilities::Vector3f& aPosition);

	float myDistanceTravelled = 0.0f;
	float myRange = 0.0f;
	CommonUtilities::Vector3f myVelocity;
	bool myHasExploded = false;
};
