/*
 * Keeps a collider's shape on its owner from Awake on and hands it to the physics world at Start.
 * The shapes supply UpdateBounds and pass their exact box to SetBroadBounds, which widens it.
 */
#include "Game/Engine/Components/Collider.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Physics/Physics.h"
#include "Platform/System/Assert.h"

#include <cmath>

namespace
{
	// Relative to the coordinates, far beyond the rounding of the exact tests.
	constexpr float ourBroadBoundsSlack = 1e-5f;
}

void Collider::Awake()
{
	UpdateBounds();
}

void Collider::Start()
{
	// The owner may have moved since Awake, so the bounds are renewed before physics gets the
	// collider.
	UpdateBounds();
	Physics::GetInstance()->RegisterCollider(GetSelf().StaticCast<Collider>());
}

void Collider::Update()
{
	UpdateBounds();
}

void Collider::SetLayer(const CollisionLayer aLayer)
{
	CU_ASSERT(!HasStarted());
	myLayer = aLayer;
}

CommonUtilities::Color Collider::GetDebugColor() const
{
	return myTrigger ? CommonUtilities::Color(1.0f, 0.8f, 0.0f) : CommonUtilities::Color(1.0f, 1.0f, 1.0f);
}

CommonUtilities::Vector3f Collider::GetCenter()
{
	return GetTransform()->GetWorldPosition() + myOffset;
}

void Collider::SetBroadBounds(const CommonUtilities::AABB3D& aShapeBounds)
{
	const CommonUtilities::Vector3f& low = aShapeBounds.myMin;
	const CommonUtilities::Vector3f& high = aShapeBounds.myMax;
	// Rounding errors grow with the coordinates, and so does the slack: a box from -100 to 100 on
	// each axis gets 601 * 0.00001, about 0.006. The added 1 keeps it above zero at the origin.
	const float slack = ourBroadBoundsSlack *
		(std::abs(low.x) + std::abs(low.y) + std::abs(low.z) + std::abs(high.x) + std::abs(high.y) + std::abs(high.z) + 1.0f);
	const CommonUtilities::Vector3f widening(slack, slack, slack);
	myBroadBounds = CommonUtilities::AABB3D(low - widening, high + widening);
}
