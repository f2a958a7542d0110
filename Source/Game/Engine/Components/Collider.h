#pragma once

#include "CommonUtilities/Geometry/AABB3D.h"
#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/CollisionLayer.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <vector>

class BoxCollider;
class SphereCollider;

enum class ColliderType : std::int32_t
{
	Box = 0,
	Sphere = 1,
};

// A shape through which its object takes part in collision. It follows its owner's world
// position, lives on one layer, and keeps the contacts that the physics pass finds for it.
// A trigger reports contacts without being pushed; a static collider is never moved.
class Collider : public Component
{
public:
	void Awake() override;
	// Files the collider with the physics world under its layer.
	void Start() override;
	void Update() override;

	// The direction need not be unit length but must not be zero; the distance is measured along it
	// at unit length. On a miss the out values are left as they were.
	virtual bool Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
		CommonUtilities::Vector3f& anOutPoint, float& anOutDistance) const = 0;
	virtual bool IntersectsSphere(const SphereCollider& aSphere) const = 0;
	virtual bool IntersectsBox(const BoxCollider& aBox) const = 0;
	// Touching counts as overlapping.
	virtual bool Intersects(const Collider& anOther) const = 0;
	virtual void DrawShape() const = 0;
	// Moves the shape to the owner's world position plus the offset.
	virtual void UpdateBounds() = 0;

	CollisionLayer GetLayer() const { return myLayer; }
	// Only before Start: the physics world files colliders by layer.
	void SetLayer(const CollisionLayer aLayer);
	ColliderType GetColliderType() const { return myType; }
	bool IsTrigger() const { return myTrigger; }
	void SetTrigger(const bool aTrigger) { myTrigger = aTrigger; }
	bool IsStatic() const { return myStatic; }
	void SetStatic(const bool aStatic) { myStatic = aStatic; }
	float GetMass() const { return myMass; }
	const CommonUtilities::Vector3f& GetOffset() const { return myOffset; }
	void SetOffset(const CommonUtilities::Vector3f& anOffset) { myOffset = anOffset; }
	// The colliders touched in the latest physics pass.
	std::vector<Ptr<Collider>>& GetCollisions() { return myCollisions; }
	CommonUtilities::Color GetDebugColor() const;
	// A box around the shape, a little wider than it, so that a test against it never turns away a
	// contact or a ray hit that the exact test, with its rounding, would find.
	const CommonUtilities::AABB3D& GetBroadBounds() const { return myBroadBounds; }

protected:
	explicit Collider(const ColliderType aType) : myType(aType) {}
	CommonUtilities::Vector3f GetCenter();
	// Called by the shapes whenever they change.
	void SetBroadBounds(const CommonUtilities::AABB3D& aShapeBounds);

private:
	friend class Physics;

	CollisionLayer myLayer = CollisionLayer::Default;
	ColliderType myType;
	bool myTrigger = false;
	bool myStatic = false;
	float myMass = 1.0f;
	CommonUtilities::Vector3f myOffset;
	CommonUtilities::AABB3D myBroadBounds;
	std::vector<Ptr<Collider>> myCollisions;
	std::vector<Ptr<Collider>> myLastCollisions;
};
