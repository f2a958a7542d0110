#include "Game/Engine/Physics/Physics.h"

#include "CommonUtilities/Geometry/Intersection.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/CollisionResponse.h"
#include "Platform/System/Assert.h"

#include <algorithm>
#include <cmath>
#include <optional>

using CommonUtilities::Vector3f;

// An active collider of one layer in this pass, with its broad bounds: shapes whose bounds are
// apart cannot overlap, which spares most exact tests.
struct Physics::Candidate
{
	CommonUtilities::AABB3D bounds;
	Collider* collider;
	const Ptr<Collider>* handle;
};

namespace
{
	constexpr float ourSeparationShare = 0.95f;
	// Room for the rounding of the exact ray tests in the distances they give.
	constexpr float ourDistanceSlack = 1e-5f;

	// Whether a ray may hit the collider no further than aReach.
	bool MayHit(const Collider& aCollider, const CommonUtilities::Ray& aRay, const float aReach)
	{
		float enter = 0.0f;
		float exit = 0.0f;
		return CommonUtilities::IntersectionAABBLine(aCollider.GetBroadBounds(), aRay, enter, exit) && exit >= 0.0f &&
			enter <= aReach + ourDistanceSlack * (std::abs(aReach) + 1.0f);
	}

	bool HoldsLive(const std::vector<Ptr<Collider>>& someContacts, const Collider* aCollider)
	{
		return std::any_of(someContacts.begin(), someContacts.end(),
			[aCollider](const Ptr<Collider>& aContact) { return aContact.Raw() == aCollider && !aContact.Expired(); });
	}

	void DropExpired(std::vector<Ptr<Collider>>& someHandles)
	{
		std::erase_if(someHandles, [](const Ptr<Collider>& aHandle) { return aHandle.Expired(); });
	}
}

Physics* Physics::ourInstance = nullptr;

Physics::Physics()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Physics::~Physics()
{
	ourInstance = nullptr;
}

Physics* Physics::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

void Physics::Init()
{
	Debugger::GetDrawCallbacks().Subscribe(this, &Physics::DebugDrawColliders);
	myGravity = Vector3f(0.0f, JsonParser::GetNumber("Json/Data/Game", "Physics/Gravity"), 0.0f);

	myLayerPairs.clear();
	for (auto row = LayerCollisionMatrix.begin(); row != LayerCollisionMatrix.end(); ++row)
	{
		for (auto column = row; column != LayerCollisionMatrix.end(); ++column)
		{
			if (row->second.at(column->first))
			{
				myLayerPairs.emplace_back(row->first, column->first);
			}
		}
	}
}

const Vector3f& Physics::GetGravity() const
{
	return myGravity;
}

const std::vector<std::pair<CollisionLayer, CollisionLayer>>& Physics::GetLayerPairs() const
{
	return myLayerPairs;
}

void Physics::RegisterCollider(const Ptr<Collider>& aCollider)
{
	CU_ASSERT(!aCollider.Expired());
	myColliders[aCollider.Raw()->GetLayer()].push_back(aCollider);
}

void Physics::RemoveExpiredColliders()
{
	if (ourInstance != nullptr)
	{
		ourInstance->DropExpiredColliders();
	}
}

int Physics::GetColliderCount() const
{
	std::size_t count = 0;
	for (const auto& [layer, colliders] : myColliders)
	{
		count += colliders.size();
	}
	return static_cast<int>(count);
}

void Physics::DebugDrawColliders()
{
	for (auto& [layer, colliders] : myColliders)
	{
		for (Ptr<Collider>& collider : colliders)
		{
			if (!collider.Expired() && collider->IsActiveAndEnabled() && collider->HasStarted())
			{
				collider->DrawShape();
			}
		}
	}
}

std::string Physics::LayerToString(const CollisionLayer aLayer)
{
	switch (aLayer)
	{
	case CollisionLayer::None: return "None";
	case CollisionLayer::Default: return "Default";
	case CollisionLayer::Environment: return "Environment";
	case CollisionLayer::Player: return "Player";
	case CollisionLayer::Interactables: return "Interactables";
	case CollisionLayer::Projectiles: return "Projectiles";
	case CollisionLayer::Enemies: return "Enemies";
	case CollisionLayer::Hitboxes: return "Hitboxes";
	case CollisionLayer::All: return "All";
	}
	return "";
}

void Physics::Update()
{
	DropExpiredColliders();
	FindPairs();
	AgeContacts();
	RaiseEnterAndStay();
	RaiseExits();
}

void Physics::DropExpiredColliders()
{
	for (auto& [layer, colliders] : myColliders)
	{
		DropExpired(colliders);
	}
}

void Physics::FindPairs()
{
	myPairs.clear();
	for (auto& [layer, colliders] : myColliders)
	{
		GatherCandidates(myCandidates[layer], colliders);
	}
	for (const auto& [first, second] : myLayerPairs)
	{
		LogPairCost(first, second);
		const std::vector<Candidate>& firsts = GetCandidates(first);
		const std::vector<Candidate>& seconds = GetCandidates(second);
		const bool sameLayer = first == second;
		for (std::size_t a = 0; a < firsts.size(); ++a)
		{
			const Candidate& candidate = firsts[a];
			for (std::size_t b = sameLayer ? a + 1 : 0; b < seconds.size(); ++b)
			{
				const Candidate& other = seconds[b];
				if (CommonUtilities::IntersectionAABBAABB(candidate.bounds, other.bounds) && candidate.collider->Intersects(*other.collider))
				{
					myPairs.emplace_back(*candidate.handle, *other.handle);
				}
			}
		}
	}
}

void Physics::LogPairCost(const CollisionLayer aFirst, const CollisionLayer aSecond) const
{
	if (!Debugger::IsOverlayEnabled())
	{
		return;
	}
	const auto count = [this](const CollisionLayer aLayer)
	{
		const auto found = myColliders.find(aLayer);
		return found == myColliders.end() ? std::size_t{ 0 } : found->second.size();
	};
	const std::size_t first = count(aFirst);
	const std::size_t tests = aFirst == aSecond ? first * (first - std::min<std::size_t>(first, 1)) / 2 : first * count(aSecond);
	Debugger::Log(1, LayerToString(aFirst) + " - " + LayerToString(aSecond) + ": " + std::to_string(tests));
}

void Physics::GatherCandidates(std::vector<Candidate>& someCandidates, std::vector<Ptr<Collider>>& someColliders)
{
	someCandidates.clear();
	for (Ptr<Collider>& handle : someColliders)
	{
		Collider* collider = handle.operator->();
		if (collider->IsActiveAndEnabled())
		{
			someCandidates.push_back({ collider->GetBroadBounds(), collider, &handle });
		}
	}
}

const std::vector<Physics::Candidate>& Physics::GetCandidates(const CollisionLayer aLayer) const
{
	static const std::vector<Candidate> ourNone;
	const auto found = myCandidates.find(aLayer);
	return found == myCandidates.end() ? ourNone : found->second;
}

void Physics::AgeContacts()
{
	for (auto& [layer, colliders] : myColliders)
	{
		for (Ptr<Collider>& handle : colliders)
		{
			Collider* collider = handle.operator->();
			DropExpired(collider->myCollisions);
			std::swap(collider->myLastCollisions, collider->myCollisions);
			collider->myCollisions.clear();
		}
	}
}

void Physics::RaiseEnterAndStay()
{
	for (std::size_t index = 0; index < myPairs.size(); ++index)
	{
		Ptr<Collider> first = myPairs[index].first;
		Ptr<Collider> second = myPairs[index].second;
		first->myCollisions.push_back(second);
		second->myCollisions.push_back(first);
		const bool continuing = HoldsLive(first->myLastCollisions, second.Raw());
		Ptr<GameObject> firstOwner = first->GetGameObject();
		Ptr<GameObject> secondOwner = second->GetGameObject();
		if (!first->IsTrigger() && !second->IsTrigger())
		{
			if (!first->IsStatic() || !second->IsStatic())
			{
				ResolveCollision(*first.operator->(), *second.operator->());
			}
			if (continuing)
			{
				firstOwner->BroadcastOnCollisionStay(second);
				secondOwner->BroadcastOnCollisionStay(first);
			}
			else
			{
				firstOwner->BroadcastOnCollisionEnter(second);
				secondOwner->BroadcastOnCollisionEnter(first);
			}
		}
		else if (continuing)
		{
			firstOwner->BroadcastOnTriggerStay(second);
			secondOwner->BroadcastOnTriggerStay(first);
		}
		else
		{
			firstOwner->BroadcastOnTriggerEnter(second);
			secondOwner->BroadcastOnTriggerEnter(first);
		}
	}
}

void Physics::RaiseExits()
{
	for (auto& [layer, colliders] : myColliders)
	{
		for (std::size_t index = 0; index < colliders.size(); ++index)
		{
			Ptr<Collider> first = colliders[index];
			for (std::size_t contact = 0; contact < first->myLastCollisions.size(); ++contact)
			{
				Ptr<Collider> second = first->myLastCollisions[contact];
				if (second.Expired() || HoldsLive(first->myCollisions, second.Raw()))
				{
					continue;
				}
				std::erase_if(second->myLastCollisions, [&first](const Ptr<Collider>& aContact) { return aContact.Raw() == first.Raw(); });
				Ptr<GameObject> firstOwner = first->GetGameObject();
				Ptr<GameObject> secondOwner = second->GetGameObject();
				if (!first->IsTrigger() && !second->IsTrigger())
				{
					if (!first->IsStatic() || !second->IsStatic())
					{
						ResolveCollision(*first.operator->(), *second.operator->());
					}
					firstOwner->BroadcastOnCollisionExit(second);
					secondOwner->BroadcastOnCollisionExit(first);
				}
				else
				{
					firstOwner->BroadcastOnTriggerExit(second);
					secondOwner->BroadcastOnTriggerExit(first);
				}
			}
		}
	}
}

bool Physics::Raycast(const Vector3f& anOrigin, const Vector3f& aDirection, const float& aMaxDistance,
	const bool& anIgnoreTriggers, const int& aLayerMask, RaycastHit& anOutHit)
{
	anOutHit.distance = FLT_MAX;
	const CommonUtilities::Ray ray(anOrigin, aDirection);
	for (auto& [layer, colliders] : myColliders)
	{
		if ((static_cast<int>(layer) & aLayerMask) == 0)
		{
			continue;
		}
		for (Ptr<Collider>& handle : colliders)
		{
			if (handle.Expired())
			{
				continue;
			}
			Collider* collider = handle.Raw();
			if ((anIgnoreTriggers && collider->IsTrigger()) || !MayHit(*collider, ray, std::min(aMaxDistance, anOutHit.distance)) ||
				!collider->IsActiveAndEnabled())
			{
				continue;
			}
			Vector3f point;
			float distance = 0.0f;
			if (collider->Raycast(anOrigin, aDirection, point, distance) && distance <= aMaxDistance && distance < anOutHit.distance)
			{
				anOutHit.collider = handle;
				anOutHit.distance = distance;
				anOutHit.point = point;
			}
		}
	}
	return anOutHit.distance != FLT_MAX;
}

void Physics::ResolveCollision(Collider& aFirst, Collider& aSecond)
{
	const bool firstIsBox = aFirst.GetColliderType() == ColliderType::Box;
	const bool secondIsBox = aSecond.GetColliderType() == ColliderType::Box;
	if (firstIsBox && secondIsBox)
	{
		const std::optional<Vector3f> push = CollisionResponse::BoxBox(
			static_cast<BoxCollider&>(aFirst).GetShape(), static_cast<BoxCollider&>(aSecond).GetShape());
		if (push)
		{
			Separate(aFirst, aSecond, *push);
		}
		return;
	}
	if (!firstIsBox && !secondIsBox)
	{
		const std::optional<Vector3f> push = CollisionResponse::SphereSphere(
			static_cast<SphereCollider&>(aFirst).GetShape(), static_cast<SphereCollider&>(aSecond).GetShape());
		if (push)
		{
			Separate(aFirst, aSecond, *push);
		}
		return;
	}
	Collider& box = firstIsBox ? aFirst : aSecond;
	Collider& sphere = firstIsBox ? aSecond : aFirst;
	const std::optional<Vector3f> push = CollisionResponse::BoxSphere(
		static_cast<BoxCollider&>(box).GetShape(), static_cast<SphereCollider&>(sphere).GetShape());
	if (push)
	{
		Separate(sphere, box, *push);
	}
}

void Physics::Separate(Collider& aFirst, Collider& aSecond, Vector3f aPush)
{
	aPush *= ourSeparationShare;
	const float firstShare = aFirst.IsStatic() ? 0.0f : 1.0f / aFirst.GetMass();
	const float secondShare = aSecond.IsStatic() ? 0.0f : 1.0f / aSecond.GetMass();
	const float total = firstShare + secondShare;
	if (!aFirst.IsStatic())
	{
		aFirst.GetTransform()->TranslateWorld(aPush * (firstShare / total));
		aFirst.UpdateBounds();
	}
	if (!aSecond.IsStatic())
	{
		aSecond.GetTransform()->TranslateWorld(aPush * (-secondShare / total));
		aSecond.UpdateBounds();
	}
}
