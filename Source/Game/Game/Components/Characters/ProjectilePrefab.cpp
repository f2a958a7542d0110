/*
 * Assembles the object that ProjectileBehavior flies. The range is still zero after Build, so Init
 * must be called before the first Update, or that update already ends the flight.
 */
#include "Game/Game/Components/Characters/ProjectilePrefab.h"

#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Game/Components/Characters/ProjectileBehavior.h"

void ProjectilePrefab::Build()
{
	SetName("Projectile");
	AddComponent<ProjectileBehavior>();
	AddComponent<ParticleSystem>()->Load("Projectile Trail Embers");
	AddComponent<ParticleSystem>()->Load("Projectile Trail Flame");
	Ptr<SphereCollider> sphere = AddComponent<SphereCollider>();
	sphere->SetRadius(12.0f);
	sphere->SetTrigger(true);
	sphere->SetStatic(false);
	sphere->SetLayer(CollisionLayer::Projectiles);
}
