/*
 * Keeps the one player instance and is where health, ammunition and currency in the PlayerStats
 * blackboard are changed. Awake caches the sibling components, which the other methods use without
 * a check, so it has to run before them. Hits and falls lead to state changes in the state
 * machine, and the scene callbacks reset the player between scenes and start the hub sequence.
 */
#include "Game/Game/Components/Characters/Player.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/IsLostPosition.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Platform/System/Assert.h"

#include <algorithm>

using CommonUtilities::Vector3f;

Player* Player::ourInstance = nullptr;

namespace
{
	const std::string ourInputLayer = "Player";
}

Player::Player()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Player::~Player()
{
	ourInstance = nullptr;
	// The layer is pushed in Start, so a player destroyed before that has nothing to remove.
	if (CommonUtilities::InputFocusStack::Contains(ourInputLayer))
	{
		CommonUtilities::InputFocusStack::Remove(ourInputLayer, 0);
	}
}

Ptr<Player> Player::GetInstance()
{
	// Without a player the result is an empty pointer, so code that may run outside its lifetime
	// has to check before use.
	return ourInstance == nullptr ? Ptr<Player>() : ourInstance->GetSelf().StaticCast<Player>();
}

bool Player::HasInputFocus()
{
	return CommonUtilities::InputFocusStack::HasFocus(ourInputLayer);
}

Ptr<PlayerStateMachine> Player::GetStateMachine()
{
	return myStateMachine;
}

Ptr<PlayerStats> Player::GetStats()
{
	return myStats;
}

Ptr<Animator> Player::GetAnimator()
{
	return myAnimator;
}

Ptr<CharacterPhysics> Player::GetCharacterPhysics()
{
	return myCharacterPhysics;
}

Event<>* Player::GetOnCurrencyChanged()
{
	return &myOnCurrencyChanged;
}

void Player::Heal(const int& anAmount)
{
	if (myStateMachine->GetState() == PlayerStateId::Death)
	{
		return;
	}
	PlayerStats::Statistics& statistics = myStats->GetBlackboard();
	int& health = statistics.Get<int>(PlayerStatsKey::Health);
	// With 4 of 5 health, healing 10 gives min(14, 5) = 5.
	health = std::min(health + anAmount, statistics.Get<int>(PlayerStatsKey::MaxHealth));
}

void Player::AddAmmo(const int& anAmount)
{
	PlayerStats::Statistics& statistics = myStats->GetBlackboard();
	int& ammo = statistics.Get<int>(PlayerStatsKey::Ammo);
	ammo = std::min(ammo + anAmount, statistics.Get<int>(PlayerStatsKey::MaxAmmo));
}

void Player::AddCurrency(const int& anAmount)
{
	myStats->GetBlackboard().Get<int>(PlayerStatsKey::Currency) += anAmount;
	// Raised after the new total is stored, for spending (a negative amount) as well as gain; zero
	// changes nothing and stays silent.
	if (anAmount != 0)
	{
		myOnCurrencyChanged.Raise();
	}
}

void Player::TakeDamage()
{
	const int state = myStateMachine->GetState();
	if (state == PlayerStateId::Roll || state == PlayerStateId::Stunned || state == PlayerStateId::Death)
	{
		return;
	}
	int& health = myStats->GetBlackboard().Get<int>(PlayerStatsKey::Health);
	// Keeps health from dropping below zero and death from being asked for twice, even where the
	// state does not read Death.
	if (health < 1)
	{
		return;
	}
	--health;
	GetGameObject()->GetComponent<DamageTint>()->Trigger();
	// From 2 health a hit leaves 1 and stuns; from 1 it leaves 0 and kills.
	myStateMachine->SetState(health < 1 ? PlayerStateId::Death : PlayerStateId::Stunned, true);
}

void Player::MeleeHitTest(const float& aDistance, const float& aRadius, int aMultiplier)
{
	Ptr<AttackAreaPrefab> area = GameObjectManager::Instantiate<AttackAreaPrefab>({}, {});
	Ptr<Transform>& transform = GetTransform();
	// For a player at the origin facing +z, a distance of 200 puts the centre at (0, 100, 200).
	area->GetTransform()->SetWorldPosition(transform->GetWorldPosition() + transform->GetForward() * aDistance + Vector3f(0.0f, 100.0f, 0.0f));
	area->GetComponent<SphereCollider>()->SetRadius(aRadius);
	Ptr<AttackArea> attack = area->GetComponent<AttackArea>();
	attack->Init(GetGameObject(), false);
	attack->SetDamage(aMultiplier * myStats->GetBlackboard().Get<int>(PlayerStatsKey::Damage));
}

void Player::RespawnIfFallen()
{
	if (!IsLostPosition(GetTransform()->GetWorldPosition()))
	{
		return;
	}
	SceneManager::ReloadScene();
	// A respawn that kept the fall speed could carry the player through the floor and down again.
	myCharacterPhysics->ResetVelocity();
	// Comes before Heal, which refuses while the state is Death. The amounts below rely on the
	// clamp: 1 of 5 health becomes min(101, 5) = 5.
	myStateMachine->SetState(PlayerStateId::Walk, true);
	Heal(100);
	AddAmmo(100);
}

void Player::Awake()
{
	Ptr<GameObject>& object = GetGameObject();
	myStateMachine = object->GetComponent<PlayerStateMachine>();
	myStats = object->GetComponent<PlayerStats>();
	myAnimator = object->GetComponent<Animator>();
	myCharacterPhysics = object->GetComponent<CharacterPhysics>();
}

void Player::Start()
{
	CommonUtilities::InputFocusStack::Push(ourInputLayer, false, 0);
}

void Player::Update()
{
	RespawnIfFallen();
}

void Player::OnSceneUnloaded()
{
	// Ends whatever state was under way, so it is not carried into the next scene, where Heal
	// would refuse a player still in Death.
	myStateMachine->SetState(PlayerStateId::Walk, true);
}

void Player::OnSceneLoaded()
{
	if (SceneManager::GetCurrentScene()->GetName() != "Menu" && Level::GetName() == "Hub")
	{
		AddAmmo(10);
		Heal(10);
		// An intro already asked for must not be overwritten by the keystone sequence.
		if (myStateMachine->GetNextState() != PlayerStateId::Intro)
		{
			myStateMachine->SetState(PlayerStateId::NextLevel, false);
		}
	}
	// Done for every scene, not just the hub, so speed from the old scene does not act in the new
	// one.
	myCharacterPhysics->ResetVelocity();
	GetGameObject()->GetComponent<ParticleSystem>()->ResetPosition();
}
