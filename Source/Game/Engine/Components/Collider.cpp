#include "Game/Engine/Components/Collider.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Physics/Physics.h"
#include "Platform/System/Assert.h"

void Collider::Awake()
{
	UpdateBounds();
}

void Collider::Start()
{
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
