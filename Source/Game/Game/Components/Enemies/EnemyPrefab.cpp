#include "Game/Game/Components/Enemies/EnemyPrefab.h"

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Enemies/SpawnAnimation.h"

using CommonUtilities::Vector3f;

namespace
{
	// Layer, trigger and static flags first, then the shape and the offset, for every collider.
	template <typename TCollider>
	Ptr<TCollider> AddEnemyCollider(GameObject& anEnemy, const bool& aTrigger)
	{
		Ptr<TCollider> collider = anEnemy.AddComponent<TCollider>();
		collider->SetLayer(CollisionLayer::Enemies);
		collider->SetTrigger(aTrigger);
		collider->SetStatic(false);
		return collider;
	}

	Ptr<Collider> AddSphere(GameObject& anEnemy, const bool& aTrigger, const float& aRadius)
	{
		Ptr<SphereCollider> sphere = AddEnemyCollider<SphereCollider>(anEnemy, aTrigger);
		sphere->SetRadius(aRadius);
		sphere->SetOffset({ 0.0f, aRadius, 0.0f });
		return sphere.StaticCast<Collider>();
	}

	// Standing on the enemy's origin.
	Ptr<Collider> AddBox(GameObject& anEnemy, const Vector3f& aSize)
	{
		Ptr<BoxCollider> box = AddEnemyCollider<BoxCollider>(anEnemy, true);
		box->SetSize(aSize);
		box->SetOffset({ 0.0f, aSize.y * 0.5f, 0.0f });
		box->UpdateBounds();
		return box.StaticCast<Collider>();
	}
}

void EnemyPrefab::BuildEnemy(const Kind& aKind)
{
	SetName(aKind.name);
	AddModel(aKind);
	// The states come before their machine, so that they have started when it enters Idle.
	AddComponent<EnemyIdleState>();
	AddComponent<EnemyMovingState>();
	AddComponent<EnemyAttackingState>();
	AddComponent<EnemyStunnedState>();
	AddComponent<EnemyDeadState>();
	Ptr<EnemyStateMachine> stateMachine = AddComponent<EnemyStateMachine>();
	Ptr<EnemyStats> stats = AddComponent<EnemyStats>();
	stats->Load(aKind.tuning);
	Ptr<Animator> animator = GetTransform()->FindChild("Model")->GetGameObject()->GetComponent<Animator>();
	AddComponent<Enemy>()->Init(aKind.kind, stats, animator, stateMachine);
	AddColliders(aKind);
}

// The Animator is added once the model is loaded and the child hangs under the enemy, whose name
// chooses its clips.
void EnemyPrefab::AddModel(const Kind& aKind)
{
	Ptr<GameObject> model = GameObjectManager::CreateGameObject("Model", aKind.modelPosition, { 0.0f, -90.0f, 0.0f });
	model->GetTransform()->SetParent(GetTransform());
	model->AddComponent<MeshRenderer>()->SetModel(
		aKind.model, true, "Enemy", aKind.albedo, L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	model->AddComponent<DamageTint>();
	model->AddComponent<Animator>();
	model->AddComponent<SpawnAnimation>();
}

// The body sphere collides; the small sphere and the box under the feet sense the ground.
void EnemyPrefab::AddColliders(const Kind& aKind)
{
	Ptr<CharacterPhysics> physics = AddComponent<CharacterPhysics>();
	Ptr<Collider> body = AddSphere(*this, false, aKind.bodyRadius);
	Ptr<Collider> sensor = AddSphere(*this, true, aKind.sensorRadius);
	Ptr<Collider> probe = AddBox(*this, aKind.probeSize);
	physics->Init(body, sensor, probe);
	if (aKind.reachSize)
	{
		AddBox(*this, *aKind.reachSize);
	}
}
