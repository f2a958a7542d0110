/*
 * Keeps a world-space box centred on its owner and answers ray and overlap tests by handing that
 * box to the geometry functions. Each change to the box also renews the broad bounds, which must
 * keep enclosing it.
 */
#include "Game/Engine/Components/BoxCollider.h"

#include "CommonUtilities/Geometry/Intersection.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Other/Debugger.h"

bool BoxCollider::Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
	CommonUtilities::Vector3f& anOutPoint, float& anOutDistance) const
{
	return CommonUtilities::IntersectionAABBRay(myBox, CommonUtilities::Ray(anOrigin, aDirection), anOutPoint, anOutDistance);
}

bool BoxCollider::IntersectsSphere(const SphereCollider& aSphere) const
{
	return CommonUtilities::IntersectionSphereAABB(aSphere.GetShape(), myBox);
}

bool BoxCollider::IntersectsBox(const BoxCollider& aBox) const
{
	return CommonUtilities::IntersectionAABBAABB(myBox, aBox.myBox);
}

bool BoxCollider::Intersects(const Collider& anOther) const
{
	// Double dispatch: the other collider's own type picks the exact test, with this one passed as
	// a known box.
	return anOther.IntersectsBox(*this);
}

void BoxCollider::DrawShape() const
{
	Debugger::DrawAABB(myBox.myMin, myBox.myMax, GetDebugColor(), false);
}

void BoxCollider::UpdateBounds()
{
	// The size is stored only as the distance between the corners. Corners at 2 and 6 give a half
	// size of 2, so a centre of 10 moves them to 8 and 12.
	const CommonUtilities::Vector3f halfSize = (myBox.myMax - myBox.myMin) * 0.5f;
	const CommonUtilities::Vector3f center = GetCenter();
	myBox.myMin = center - halfSize;
	myBox.myMax = center + halfSize;
	SetBroadBounds(myBox);
}

void BoxCollider::SetSize(const CommonUtilities::Vector3f& aSize)
{
	myBox.myMax = myBox.myMin + aSize;
	SetBroadBounds(myBox);
}
