/*
 * Declares a sphere-shaped collider whose centre is set by UpdateBounds and whose radius is set
 * separately, with the broad bounds rebuilt after either change.
 */
#pragma once

#include "CommonUtilities/Geometry/Sphere.h"
#include "Game/Engine/Components/Collider.h"

class SphereCollider final : public Collider
{
public:
	SphereCollider() : Collider(ColliderType::Sphere) {}

	bool Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
		CommonUtilities::Vector3f& anOutPoint, float& anOutDistance) const override;
	bool IntersectsSphere(const SphereCollider& aSphere) const override;
	bool IntersectsBox(const BoxCollider& aBox) const override;
	bool Intersects(const Collider& anOther) const override;
	void DrawShape() const override;
	void UpdateBounds() override;

	void SetRadius(const float aRadius);
	const CommonUtilities::Sphere& GetShape() const { return mySphere; }

private:
	/* Must follow each change to mySphere, because the broad bounds are worked out from it only
	   here. */
	void RefreshBroadBounds();

	CommonUtilities::Sphere mySphere;
};
