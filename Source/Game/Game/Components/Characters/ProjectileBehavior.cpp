/*
 * Moves a shot by velocity times frame time and ends it in one of two ways: spent range destroys
 * it without a blast, while a contact makes it explode. Contacts come from the ray swept over the
 * coming step and from the physics trigger callback, and both lead to Explode. The flag set there
 * keeps later updates and callbacks from causing a second blast.
 */
#include "Game/Game/Components/Characters/ProjectileBehavior.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Characters/PlayerStatsKey.h"

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourExplosionRadius = 25.0f;
	// The shooter's own body is left out: the shot starts beside it.
	constexpr int ourSweptLayers = static_cast<int>(CollisionLayer::Default) | static_cast<int>(CollisionLayer::Environment)
		| static_cast<int>(CollisionLayer::Enemies);
}

void ProjectileBehavior::Init(const Vector3f& aVelocity, const float& aRange)
{
	myVelocity = aVelocity;
	myRange = aRange;
}

void ProjectileBehavior::Update()
{
	if (myHasExploded)
	{
		return;
	}
	const Vector3f step = myVelocity * Vesk::Time::GetDeltaTime();
	if (SweepStep(step))
	{
		return;
	}
	myDistanceTravelled += step.Length();
	GetTransform()->Translate(step);
	// At 1200 units a second and 0.02 s a frame each step is 24, so a range of 100 ends on the
	// fifth frame at 120: the flight can overshoot by part of a step.
	if (myDistanceTravelled >= myRange)
	{
		GetGameObject()->Destroy();
	}
}

void ProjectileBehavior::OnTriggerEnter(Ptr<Collider>& anOther)
{
	// Trigger volumes of the environment let the shot through; its solid colliders, and triggers
	// on other layers, set it off.
	if (myHasExploded || (anOther->IsTrigger() && anOther->GetLayer() == CollisionLayer::Environment))
	{
		return;
	}
	Explode(GetTransform()->GetWorldPosition());
}

bool ProjectileBehavior::SweepStep(const Vector3f& aStep)
{
	const float length = aStep.Length();
	RaycastHit hit;
	// A frame of no time or a still shot gives a length of zero, tested first so that aStep /
	// length never divides by it.
	if (length == 0.0f
		|| !Physics::GetInstance()->Raycast(GetTransform()->GetWorldPosition(), aStep / length, length, true, ourSweptLayers, hit))
	{
		return false;
	}
	GetTransform()->TranslateWorld(hit.point - GetTransform()->GetWorldPosition());
	Explode(hit.point);
	return true;
}

void ProjectileBehavior::Explode(const Vector3f& aPosition)
{
	// One physics pass can report several contacts after the first has set the shot off.
	myHasExploded = true;
	Ptr<Player> player = Player::GetInstance();
	Ptr<AttackAreaPrefab> area = GameObjectManager::Instantiate<AttackAreaPrefab>(aPosition, {});
	Ptr<AttackArea> attack = area->GetComponent<AttackArea>();
	attack->Init(player->GetGameObject(), true);
	// Read at the burst, not at launch, so a change made to the statistic during the flight
	// counts.
	attack->SetDamage(player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Damage));
	area->GetComponent<SphereCollider>()->SetRadius(ourExplosionRadius);
	AudioManager::PlaySound("Sound/Boom.wav", aPosition, 0.2f, 1.0f);
	GameObjectManager::CreateGameObject("Projectile Explosion", aPosition, {})->AddComponent<ParticleSystem>()->Load("Projectile Explosion");
	GetGameObject()->Destroy();
}
