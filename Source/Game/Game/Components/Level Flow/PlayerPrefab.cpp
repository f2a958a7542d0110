/*
 * Assembles the persistent player object in an order that follows the look-ups between its parts:
 * model before animator, states before their machine, and whatever Player looks up before Player
 * itself. Build runs the sequence and leaves the model, the states and the three colliders to
 * helpers. The colliders share one layer and go to the physics together, in the roles of body,
 * feet and ground probe. Moving an AddComponent call can leave a component searching for one that
 * is not there yet.
 */
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"

#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/Player States/PlayerDeathState.h"
#include "Game/Game/Components/Characters/Player States/PlayerIntroState.h"
#include "Game/Game/Components/Characters/Player States/PlayerMeleeAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerNextLevelState.h"
#include "Game/Game/Components/Characters/Player States/PlayerPickupState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRangedAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollState.h"
#include "Game/Game/Components/Characters/Player States/PlayerStunnedState.h"
#include "Game/Game/Components/Characters/Player States/PlayerWalkState.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"

using CommonUtilities::Vector3f;

namespace
{
	// Adds one collider of the given type on the player's layer and returns it typed, so that the
	// caller can still set what differs by shape: a radius for spheres, a size for the box.
	template <typename TCollider>
	Ptr<TCollider> AddPlayerCollider(GameObject& aPlayer, const bool& aTrigger, const Vector3f& anOffset)
	{
		Ptr<TCollider> collider = aPlayer.AddComponent<TCollider>();
		collider->SetLayer(CollisionLayer::Player);
		collider->SetTrigger(aTrigger);
		collider->SetOffset(anOffset);
		return collider;
	}
}

void PlayerPrefab::Build()
{
	SetName("Player");
	// Must stay false: the statistics live on this object, so they carry over from level to level
	// only while it survives scene loads.
	SetDestroyOnSceneChange(false);
	GetTransform()->SetWorldPosition({ 0.0f, 2000.0f, 0.0f });
	AddModel();
	AddComponent<DamageTint>();
	// After the model: the Animator poses the renderer's skinned instance.
	AddComponent<Animator>();
	AddStates();
	// The physics component is created first, as the argument, because AddColliders ends by
	// handing it the finished colliders.
	AddColliders(AddComponent<CharacterPhysics>());
	AddComponent<CameraInterestPoint>();
	AddComponent<AudioListener>();
	AddComponent<PlayerStats>();
	// Last of the logic: it looks up the machine, statistics, animator and physics on waking.
	AddComponent<Player>();
	AddComponent<ParticleSystem>()->Load("Player Smoke");
}

void PlayerPrefab::AddModel()
{
	AddComponent<MeshRenderer>()->SetModel("Animations/Golem/SK_golem.fbx", true, "Animated_Textured",
		L"Textures/PlayerTexture.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
}

// The machine finds its states on starting, so they come before it.
void PlayerPrefab::AddStates()
{
	AddComponent<PlayerWalkState>();
	AddComponent<PlayerStunnedState>();
	AddComponent<PlayerDeathState>();
	AddComponent<PlayerMeleeAttackState>();
	AddComponent<PlayerRangedAttackState>();
	AddComponent<PlayerRollState>();
	AddComponent<PlayerRollAttackState>();
	AddComponent<PlayerPickupState>();
	AddComponent<PlayerNextLevelState>();
	AddComponent<PlayerIntroState>();
	AddComponent<PlayerStateMachine>();
}

// The body sphere collides; the feet sphere and the flat box below them only sense the ground for
// the physics.
void PlayerPrefab::AddColliders(Ptr<CharacterPhysics> aPhysics)
{
	// Offset and radius are both 40, so the sphere spans heights 0 to 80 and rests on the object's
	// origin; the feet sphere does the same with 20, spanning 0 to 40.
	Ptr<SphereCollider> body = AddPlayerCollider<SphereCollider>(*this, false, { 0.0f, 40.0f, 0.0f });
	body->SetRadius(40.0f);
	Ptr<SphereCollider> feet = AddPlayerCollider<SphereCollider>(*this, true, { 0.0f, 20.0f, 0.0f });
	feet->SetRadius(20.0f);
	Ptr<BoxCollider> probe = AddPlayerCollider<BoxCollider>(*this, true, { 0.0f, 10.0f, 0.0f });
	probe->SetSize({ 75.0f, 20.0f, 75.0f });
	probe->UpdateBounds();
	// The order of the arguments gives each collider its role; all three are cast to the same base
	// type, so the compiler would not notice a swap.
	aPhysics->Init(body.StaticCast<Collider>(), feet.StaticCast<Collider>(), probe.StaticCast<Collider>());
}
