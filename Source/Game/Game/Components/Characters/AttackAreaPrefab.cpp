/*
 * Builds the object behind a single blow: a trigger sphere that reports what it touches and the
 * component that acts on those contacts.
 */
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"

#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Game/Components/Characters/AttackArea.h"

void AttackAreaPrefab::Build()
{
	SetName("AttackArea");
	Ptr<SphereCollider> sphere = AddComponent<SphereCollider>();
	sphere->SetTrigger(true);
	sphere->SetStatic(true);
	sphere->SetRadius(100.0f);
	sphere->SetLayer(CollisionLayer::Default);
	AddComponent<AttackArea>();
}
