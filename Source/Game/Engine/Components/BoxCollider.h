#pragma once

#include "CommonUtilities/Geometry/AABB3D.h"
#include "Game/Engine/Components/Collider.h"

// An axis-aligned box in world space; it never turns with its owner.
class BoxCollider final : public Collider
{
public:
	BoxCollider() : Collider(ColliderType::Box) {}

	bool Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
		CommonUtilities::Vector3f& anOutPoint, float& anOutDistance) const override;
	bool IntersectsSphere(const SphereCollider& aSphere) const override;
	bool IntersectsBox(const BoxCollider& aBox) const override;
	bool Intersects(const Collider& anOther) const override;
	void DrawShape() const override;
	// Keeps the size and centres the box on the owner's position plus the offset.
	void UpdateBounds() override;

	// Takes effect around the centre at the next UpdateBounds.
	void SetSize(const CommonUtilities::Vector3f& aSize);
	const CommonUtilities::AABB3D& GetShape() const { return myBox; }

private:
	CommonUtilities::AABB3D myBox;
};
