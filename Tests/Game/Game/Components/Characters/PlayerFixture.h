#pragma once

#include <gtest/gtest.h>

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "EmptyScenes.h"
#include "EngineSession.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/Animator.h"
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
#include "Game/Game/Components/Level Flow/Level.h"
#include "MirroredFolder.h"
#include "ScopedWorkingDirectory.h"

#include <string>

// The player with the components the game gives it, over a real engine (its model shows the damage
// tint), a collision world and a mirror of the data folder holding the test's own player document. It
// stands activated, in Walk, on a floor whose top is at y 1000, in a level named "Hub"; all of them
// survive scene changes. It is the golem with its Animator and clips, as its states need them.
class PlayerTest : public ::testing::Test
{
public:
	static constexpr float ourFloorTop = 1000.0f;
	static constexpr float ourStep = 1.0f / 30.0f;

protected:
	// A test of the start-up itself asks for the player as the prefab leaves it: started by nothing
	// and not yet activated by a scene.
	explicit PlayerTest(const bool& anActivated = true)
	{
		myData.Replace("Json/Data/PlayerBase.json", R"({
			"stats": { "health": 4, "maxHealth": 6, "ammo": 2, "maxAmmo": 7, "currency": 30, "damage": 100,
				"movementSpeed": 600.0 },
			"reticle": { "interestPointWeightIdle": 0.5, "interestPointWeightAiming": 1.5, "range": [700, 700] } })");
		myPhysics.Init();
		myScenes.Init(EmptyScenes());
		Ptr<GameObject> level = GameObjectManager::CreateGameObject("Level", {}, {});
		level->SetDestroyOnSceneChange(false);
		level->AddComponent<Level>();
		Level::GetName() = "Hub";
		Ptr<GameObject> camera = GameObjectManager::CreateGameObject("Camera", {}, {});
		camera->SetDestroyOnSceneChange(false);
		camera->AddComponent<Camera>();
		CreateFloor();
		myPlayerObject = CreatePlayer({ 0.0f, ourFloorTop, 0.0f });
		myPlayer = myPlayerObject->GetComponent<Player>();
		if (anActivated)
		{
			Activate();
		}
	}

	// As a level scene leaves the player: started, then activated, and in Walk after its intro.
	void Activate()
	{
		Frame();
		myPlayerObject->SetActive(true);
		Frame();
	}

	// A logic frame in the game world's order, without the scene change, which a test asks for
	// with ChangeScene.
	void Frame(const float& aDelta = ourStep)
	{
		Vesk::Time::Update(aDelta);
		myInput.Update();
		myPads.Update();
		CommonUtilities::ActionManager::Update();
		myFocus.Update();
		myObjects.Update();
		myPhysics.Update();
		myParticles.Update();
		myObjects.DestroyMarked();
		myAudio.Update();
		myObjects.Render();
		myRenderBuffer.Swap();
	}

	void ChangeScene()
	{
		myScenes.Update();
	}

	int& Statistic(const PlayerStatsKey& aKey)
	{
		return myPlayer->GetStats()->GetBlackboard().Get<int>(aKey);
	}

	int State()
	{
		return myPlayer->GetStateMachine()->GetState();
	}

	void Enter(const int& aState)
	{
		myPlayer->GetStateMachine()->SetState(aState, true);
	}

	void PlaceAt(const CommonUtilities::Vector3f& aPosition)
	{
		myPlayerObject->GetTransform()->SetWorldPosition(aPosition);
	}

	float Height()
	{
		return myPlayerObject->GetTransform()->GetWorldPosition().y;
	}

	// The red channel of the player's drawn model: 1 at rest, far above while it flashes.
	static float Brightness()
	{
		return RenderBuffer::GetAnimatedModels().at(0).GetColor().r;
	}

	EngineSession myEngine{ Vesk::EngineCreateParameters() };
	MirroredFolder myData{ TARNWICK_DATA_DIR };
	ScopedWorkingDirectory myWorkingDirectory{ myData.GetPath() };
	JsonParser myParser;
	CommonUtilities::InputHandler myInput{ nullptr };
	CommonUtilities::XInputManager myPads;
	CommonUtilities::ActionManager myActions;
	CommonUtilities::InputFocusStack myFocus;
	AudioManager myAudio;
	RenderBuffer myRenderBuffer;
	Debugger myDebugger;
	Physics myPhysics;
	ParticleEngine myParticles;
	GameObjectManager myObjects;
	SceneManager myScenes;
	Ptr<GameObject> myPlayerObject;
	Ptr<Player> myPlayer;

private:
	static void CreateFloor()
	{
		Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Floor", { 0.0f, ourFloorTop - 150.0f, 0.0f }, {});
		floor->SetDestroyOnSceneChange(false);
		Ptr<BoxCollider> box = floor->AddComponent<BoxCollider>();
		box->SetSize({ 4000.0f, 300.0f, 4000.0f });
		box->SetLayer(CollisionLayer::Environment);
		box->SetStatic(true);
		box->UpdateBounds();
	}

	template <typename TCollider>
	static Ptr<TCollider> AddPlayerCollider(Ptr<GameObject>& aPlayer, const bool& aTrigger, const CommonUtilities::Vector3f& anOffset)
	{
		Ptr<TCollider> collider = aPlayer->AddComponent<TCollider>();
		collider->SetLayer(CollisionLayer::Player);
		collider->SetTrigger(aTrigger);
		collider->SetOffset(anOffset);
		return collider;
	}

	// In the order the player's prefab adds them, without the parts no test here needs.
	static Ptr<GameObject> CreatePlayer(const CommonUtilities::Vector3f& aPosition)
	{
		Ptr<GameObject> player = GameObjectManager::CreateGameObject("Player", aPosition, {});
		player->SetDestroyOnSceneChange(false);
		player->AddComponent<MeshRenderer>()->SetModel("Animations/Golem/SK_golem.fbx", true, "Animated_Textured",
			L"Textures/PlayerTexture.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
		player->AddComponent<DamageTint>();
		player->AddComponent<Animator>();
		player->AddComponent<PlayerWalkState>();
		player->AddComponent<PlayerStunnedState>();
		player->AddComponent<PlayerDeathState>();
		player->AddComponent<PlayerMeleeAttackState>();
		player->AddComponent<PlayerRangedAttackState>();
		player->AddComponent<PlayerRollState>();
		player->AddComponent<PlayerRollAttackState>();
		player->AddComponent<PlayerPickupState>();
		player->AddComponent<PlayerNextLevelState>();
		player->AddComponent<PlayerIntroState>();
		player->AddComponent<PlayerStateMachine>();
		Ptr<CharacterPhysics> physics = player->AddComponent<CharacterPhysics>();
		Ptr<SphereCollider> body = AddPlayerCollider<SphereCollider>(player, false, { 0.0f, 40.0f, 0.0f });
		body->SetRadius(40.0f);
		Ptr<SphereCollider> feet = AddPlayerCollider<SphereCollider>(player, true, { 0.0f, 20.0f, 0.0f });
		feet->SetRadius(20.0f);
		Ptr<BoxCollider> probe = AddPlayerCollider<BoxCollider>(player, true, { 0.0f, 10.0f, 0.0f });
		probe->SetSize({ 75.0f, 20.0f, 75.0f });
		probe->UpdateBounds();
		physics->Init(body.StaticCast<Collider>(), feet.StaticCast<Collider>(), probe.StaticCast<Collider>());
		player->AddComponent<PlayerStats>();
		player->AddComponent<Player>();
		player->AddComponent<ParticleSystem>()->Load("Player Smoke");
		return player;
	}
};
