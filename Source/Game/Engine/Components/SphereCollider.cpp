/*
 * Answers ray and overlap queries for one sphere and keeps a box around it as the collider's broad
 * bounds. UpdateBounds changes the centre and SetRadius the radius, and both must end in
 * RefreshBroadBounds, or the box no longer encloses the sphere.
 */
#include "Game/Engine/Components/SphereCollider.h"

#include "CommonUtilities/Geometry/Intersection.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Other/Debugger.h"

namespace
{
	constexpr int ourDrawResolution = 12;
}

bool SphereCollider::Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
	CommonUtilities::Vector3f& anOutPoint, float& anOutDistance) const
{
	return CommonUtilities::IntersectRaySphere(CommonUtilities::Ray(anOrigin, aDirection), mySphere, anOutPoint, anOutDistance);
}

bool SphereCollider::IntersectsSphere(const SphereCollider& aSphere) const
{
	return CommonUtilities::IntersectionSphereSphere(mySphere, aSphere.mySphere);
}

bool SphereCollider::IntersectsBox(const BoxCollider& aBox) const
{
	return CommonUtilities::IntersectionSphereAABB(mySphere, aBox.GetShape());
}

// Hands itself to the other collider, whose own override then knows both shapes without a type
// test.
bool SphereCollider::Intersects(const Collider& anOther) const
{
	return anOther.IntersectsSphere(*this);
}

void SphereCollider::DrawShape() const
{
	Debugger::DrawSphere(mySphere.myCenter, mySphere.myRadius, GetDebugColor(), ourDrawResolution);
}

void SphereCollider::UpdateBounds()
{
	mySphere.myCenter = GetCenter();
	RefreshBroadBounds();
}

void SphereCollider::SetRadius(const float aRadius)
{
	mySphere.myRadius = aRadius;
	RefreshBroadBounds();
}

void SphereCollider::RefreshBroadBounds()
{
	// A centre of (1, 2, 3) and a radius of 2 give a box from (-1, 0, 1) to (3, 4, 5).
	const CommonUtilities::Vector3f reach(mySphere.myRadius, mySphere.myRadius, mySphere.myRadius);
	SetBroadBounds(CommonUtilities::AABB3D(mySphere.myCenter - reach, mySphere.myCenter + reach));
}
