#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/CollisionLayer.h"
#include "Game/Engine/Other/Ptr.h"

#include <cfloat>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Collider;

struct RaycastHit
{
	Ptr<Collider> collider;
	float distance = FLT_MAX;
	CommonUtilities::Vector3f point;
};

// The collision world: every started collider filed by layer. Once per logic frame its pass finds
// the overlapping pairs of the layers that collide, pushes solid colliders apart, keeps each
// collider's contacts and tells the owners of contacts that begin, go on and end.
class Physics
{
public:
	Physics();
	~Physics();
	Physics(const Physics&) = delete;
	Physics& operator=(const Physics&) = delete;

	static Physics* GetInstance();

	// Draws the colliders while the debug shapes are on, reads the gravity from "Json/Data/Game" and
	// lists the layer pairs that collide.
	void Init();
	const CommonUtilities::Vector3f& GetGravity() const;
	const std::vector<std::pair<CollisionLayer, CollisionLayer>>& GetLayerPairs() const;

	void RegisterCollider(const Ptr<Collider>& aCollider);
	// Drops the handles of colliders that have died; does nothing while no Physics exists.
	static void RemoveExpiredColliders();
	int GetColliderCount() const;
	void DebugDrawColliders();
	static std::string LayerToString(const CollisionLayer aLayer);

	void Update();

	// The nearest hit within aMaxDistance among the active colliders of the layers in aLayerMask; on
	// equal distances the lower layer, then the earlier registered collider. Only the distance of
	// anOutHit is reset when nothing is hit.
	bool Raycast(const CommonUtilities::Vector3f& anOrigin, const CommonUtilities::Vector3f& aDirection,
		const float& aMaxDistance, const bool& anIgnoreTriggers, const int& aLayerMask, RaycastHit& anOutHit);

	// Pushes two overlapping solid colliders apart; a static one stays put.
	static void ResolveCollision(Collider& aFirst, Collider& aSecond);

private:
	struct Candidate;

	static Physics* ourInstance;

	void DropExpiredColliders();
	void FindPairs();
	void LogPairCost(const CollisionLayer aFirst, const CollisionLayer aSecond) const;
	static void GatherCandidates(std::vector<Candidate>& someCandidates, std::vector<Ptr<Collider>>& someColliders);
	const std::vector<Candidate>& GetCandidates(const CollisionLayer aLayer) const;
	void AgeContacts();
	void RaiseEnterAndStay();
	void RaiseExits();
	static void Separate(Collider& aFirst, Collider& aSecond, CommonUtilities::Vector3f aPush);

	CommonUtilities::Vector3f myGravity;
	std::map<CollisionLayer, std::vector<Ptr<Collider>>> myColliders;
	std::vector<std::pair<CollisionLayer, CollisionLayer>> myLayerPairs;
	std::vector<std::pair<Ptr<Collider>, Ptr<Collider>>> myPairs;
	// Rebuilt by every pass; kept to reuse their storage.
	std::map<CollisionLayer, std::vector<Candidate>> myCandidates;
};
