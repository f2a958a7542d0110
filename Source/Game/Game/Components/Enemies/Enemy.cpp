/*
 * Keeps an enemy's hits, sight and turning, and links its stats, animator and state machine, which
 * Init must supply before any of these are used. The states ask it for sight and the last hit
 * time, while TakeDamage pushes Stunned or Dead into the machine. Health lives in the stats
 * blackboard; the damage fraction is summed here and handed to the model's shader in Update.
 * OnDestroy reads the machine's state to tell a death from other removals.
 */
#include "Game/Game/Components/Enemies/Enemy.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/IsLostPosition.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"

#include <algorithm>
#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	// The skins of levels 0, 1 and 2, by kind.
	const std::string ourSkins[2][3] = {
		{ "Textures/T_EnemyFly_Blue.dds", "Textures/T_enemyfly.dds", "Textures/T_EnemyFly_Red.dds" },
		{ "Textures/T_EnemyWaddle_Blue.dds", "Textures/T_Enemywaddle.dds", "Textures/T_EnemyWaddle_Red.dds" },
	};
	constexpr int ourHealthPerLevel = 100;
	constexpr float ourEyeHeight = 50.0f;
	// The enemies' own layer is left out, so neither this enemy's colliders nor another enemy's
	// block the view.
	constexpr int ourSightLayers = static_cast<int>(CollisionLayer::Default) | static_cast<int>(CollisionLayer::Environment)
		| static_cast<int>(CollisionLayer::Player);

	void MakeEffect(const std::string& aName, const Vector3f& aPosition)
	{
		GameObjectManager::CreateGameObject(aName, aPosition, {})->AddComponent<ParticleSystem>()->Load(aName);
	}
}

void Enemy::Init(const int& aKind, Ptr<EnemyStats> aStats, Ptr<Animator> anAnimator, Ptr<EnemyStateMachine> aStateMachine)
{
	myKind = aKind;
	myStats = aStats;
	myAnimator = anAnimator;
	myStateMachine = aStateMachine;
	myDamageFraction = 0.0f;
	// A spawner has to set its mark after Init, or it is lost here.
	myFromSpawner = false;
}

Ptr<EnemyStats> Enemy::GetStats()
{
	return myStats;
}

Ptr<Animator> Enemy::GetAnimator()
{
	return myAnimator;
}

Ptr<EnemyStateMachine> Enemy::GetStateMachine()
{
	return myStateMachine;
}

int Enemy::GetKind() const
{
	return myKind;
}

float Enemy::GetLastHitTime() const
{
	return myLastHitTime;
}

void Enemy::SetFromSpawner(bool aFromSpawner)
{
	myFromSpawner = aFromSpawner;
}

bool Enemy::IsFromSpawner() const
{
	return myFromSpawner;
}

bool Enemy::WasHitThisFrame() const
{
	// The exact comparison relies on the total time staying the same throughout a frame.
	return myLastHitTime == Vesk::Time::GetTotalTime();
}

bool Enemy::CanSeePlayer()
{
	const Vector3f position = GetTransform()->GetWorldPosition();
	const Vector3f toPlayer = Player::GetInstance()->GetTransform()->GetWorldPosition() - position;
	const float range = myStats->GetBlackboard().Get<float>(EnemyStat::AggroRange);
	const float distance = toPlayer.Length();
	if (distance > range)
	{
		return false;
	}
	// Standing in the same place, nothing can come between them, and a ray would have no direction.
	if (distance == 0.0f)
	{
		return true;
	}
	RaycastHit hit;
	// Hitting nothing counts as seen, since the distance test has already put the player within
	// range. The ray starts at eye height but keeps the direction between the two origins, so it
	// runs parallel to the line joining them.
	if (!Physics::GetInstance()->Raycast(position + Vector3f(0.0f, ourEyeHeight, 0.0f), toPlayer.GetNormalized(), range, true,
			ourSightLayers, hit))
	{
		return true;
	}
	// The player is known by its object's name; under another name it would block the view like a
	// wall.
	return hit.collider->GetGameObject()->GetName() == "Player";
}

void Enemy::RotateTowardsPlayer(const Vector3f& aDirection)
{
	const Vector3f forward = GetTransform()->GetForward();
	// The sign tells which way to yaw: facing +z, a player at +x gives 1 and a positive turn, one
	// at -x gives -1 and a negative turn.
	const float side = aDirection.x * forward.z - aDirection.z * forward.x;
	const float dot = forward.Dot(aDirection);
	// Straight ahead there is nothing to do; straight behind the side reads 0 too, and an enemy that
	// waited for a side there would never turn round.
	if (side == 0.0f && dot >= 0.0f)
	{
		return;
	}
	// Full speed until it faces within a dot of 0.75, then ever slower, so it settles without overshooting.
	const float factor = std::clamp(4.0f - 4.0f * dot, 0.01f, 1.0f);
	// A dot of 0.9 gives a factor of 0.4. The floor of 0.01 keeps a nearly aligned enemy turning a
	// little instead of stalling.
	const float step = myStats->GetBlackboard().Get<float>(EnemyStat::RotationSpeed) * factor * Vesk::Time::GetDeltaTime();
	GetTransform()->Rotate({ 0.0f, side < 0.0f ? -step : step, 0.0f });
}

void Enemy::SetLevel(const int& aLevel)
{
	EnemyStats::Statistics& statistics = myStats->GetBlackboard();
	// A reference, so the addition below changes the stored maximum itself. With 100 loaded, level
	// 2 makes it 300; a second call would add the level's health again.
	int& maxHealth = statistics.Get<int>(EnemyStat::MaxHealth);
	maxHealth += aLevel * ourHealthPerLevel;
	statistics.Get<int>(EnemyStat::Health) = maxHealth;
	// Levels outside the table keep the prefab's skin, though their health has already changed.
	if (aLevel >= 0 && aLevel < 3)
	{
		GetGameObject()->GetComponentInChildren<MeshRenderer>()->SetTextures(
			ourSkins[myKind == EnemyKind::Flying ? 0 : 1][aLevel], "Textures/T_Default_N.dds", "Textures/T_Default_M.dds");
	}
}

void Enemy::TakeDamage(const int& aDamage)
{
	const float now = Vesk::Time::GetTotalTime();
	EnemyStats::Statistics& statistics = myStats->GetBlackboard();
	int& health = statistics.Get<int>(EnemyStat::Health);
	// Refused hits return before the tint, sound and blood, and a dead enemy cannot enter Dead
	// again from here.
	if (myLastHitTime == now || health <= 0)
	{
		return;
	}
	myLastHitTime = now;
	health -= aDamage;
	// Asked for before health is tested: a charged blow that kills requests Stunned first and Dead
	// after it, and Dead is the one that holds.
	if (Player::GetInstance()->GetAnimator()->GetCurrentClip() == PlayerClipId::ChargeAttack)
	{
		myStateMachine->SetState(EnemyStateId::Stunned, false);
	}
	// Counts the whole blow, not just the health that was left: two hits of 80 on a maximum of 100
	// make 1.6. Without the casts, a hit smaller than the maximum would add 0.
	myDamageFraction += static_cast<float>(aDamage) / static_cast<float>(statistics.Get<int>(EnemyStat::MaxHealth));
	if (health <= 0)
	{
		// Stored before the switch, so whatever runs on entering Dead reads 0 and not a negative
		// health.
		health = 0;
		myStateMachine->SetState(EnemyStateId::Dead, true);
	}

	// The tint sits on the child the prefab names "Model", so this depends on that name. A killing
	// blow gets here too.
	GetTransform()->FindChild("Model")->GetGameObject()->GetComponent<DamageTint>()->Trigger();
	const Vector3f position = GetTransform()->GetWorldPosition();
	AudioManager::PlaySound("Sound/Sword_Hitting.wav", position, 1.0f, 1.0f);
	MakeEffect("Blood Splatter", position + Vector3f(0.0f, 100.0f, 0.0f));
}

float Enemy::GetDamageFraction() const
{
	return myDamageFraction;
}

void Enemy::Update()
{
	// Nothing brings a fallen enemy back, and a wave waits for every enemy of it to go.
	if (IsLostPosition(GetTransform()->GetWorldPosition()))
	{
		GetGameObject()->Destroy();
		return;
	}
	Ptr<MeshRenderer> renderer = GetGameObject()->GetComponentInChildren<MeshRenderer>();
	if (!renderer.Expired())
	{
		Vesk::AnimatedModelInstance::ShaderParams& parameters = renderer->GetAnimatedModelInstance().shaderParams;
		parameters.floatValue = myDamageFraction;
		// Integer division drops the remainder: a maximum of 250 is passed as 2.
		parameters.intValue = myStats->GetBlackboard().Get<int>(EnemyStat::MaxHealth) / 100;
	}
}

// Only a death leaves smoke: an enemy that fell off the level or goes with its scene is not marked
// dead, and a scene change removes objects without marking them.
void Enemy::OnDestroy()
{
	// The state alone would not do: an enemy still in Dead when the scene changes would leave
	// smoke as well.
	if (myStateMachine->GetState() != EnemyStateId::Dead || !GetGameObject()->IsMarkedForDestroy())
	{
		return;
	}
	Ptr<GameObject> smoke = GameObjectManager::CreateGameObject("Destroy Smoke", GetTransform()->GetWorldPosition(), {});
	Ptr<ParticleSystem> particles = smoke->AddComponent<ParticleSystem>();
	// Loaded before the shape is adjusted, because the grounded branch doubles the rate it reads
	// back.
	particles->Load("Destroy Smoke");
	const Vector3f backward = GetTransform()->GetBackward();
	if (myKind == EnemyKind::Flying)
	{
		smoke->GetTransform()->TranslateWorld(backward * 300.0f);
		particles->SetSphereRadius(40.0f);
	}
	else
	{
		smoke->GetTransform()->TranslateWorld(backward * 50.0f + Vector3f(0.0f, 75.0f, 0.0f));
		particles->SetSphereRadius(120.0f);
		particles->SetRateAtStart(particles->GetRateAtStart() * 2.0f);
	}
}

void Enemy::DebugDraw()
{
	const Vector3f position = GetTransform()->GetWorldPosition();
	const Vector3f centre = position + Vector3f(0.0f, 100.0f, 0.0f);
	const float range = myStats->GetBlackboard().Get<float>(EnemyStat::AggroRange);
	Debugger::DrawSphere(centre, range, Color(1.0f, 0.0f, 0.0f, 1.0f), 30);
	Debugger::DrawLine3D(centre, centre + GetTransform()->GetForward() * 150.0f, Color(1.0f, 1.0f, 1.0f, 1.0f));
	const Vector3f player = Player::GetInstance()->GetTransform()->GetWorldPosition();
	// The sight line shows a little beyond the aggro range: with a range of 400 it is drawn up to
	// 600, and is red past 400.
	if ((player - position).Length() <= 1.5f * range)
	{
		const Vector3f eyes(0.0f, ourEyeHeight, 0.0f);
		Debugger::DrawLine3D(position + eyes, player + eyes, CanSeePlayer() ? Color(0.0f, 1.0f, 0.0f, 1.0f) : Color(1.0f, 0.0f, 0.0f, 1.0f));
	}
}
