#pragma once

#include <gtest/gtest.h>

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "EmptyScene.h"
#include "EngineSession.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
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
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "MirroredFolder.h"
#include "PreparedWalk.h"
#include "ScopedWorkingDirectory.h"

#include <limits>
#include <string>

// The player as the game's prefab builds it: the golem with its Animator and clips, as its states
// need them, over a real engine (its model shows the damage tint), the game world set up as the game
// sets it up but with scenes that build nothing, and a mirror of the data folder holding the test's
// own player document. It stands activated, in Walk, on a floor whose top is at y 1000, in a level
// named "Hub"; all of them survive the changes between scenes.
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
		myWorld.Init(MakeEmptyScenes());
		// A test chooses each frame's time itself, longer ones than the game lets a frame count included.
		Vesk::Time::SetMaxDeltaTime(std::numeric_limits<float>::max());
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
			Activate(true);
		}
	}

	// As a level scene leaves the player: started, then activated, and in the state its first
	// activation asks for; walking at once, with Walk prepared as the level select prepares it.
	void Activate(const bool& aPreparedWalk = false)
	{
		Frame();
		if (aPreparedWalk)
		{
			ASSERT_TRUE(PrepareWalk());
		}
		myPlayerObject->SetActive(true);
		Frame();
	}

	// The input snapshot, a logic frame of the game world and the hand-over of what it drew.
	void Frame(const float& aDelta = ourStep)
	{
		Vesk::Time::Update(aDelta);
		myInput.Update();
		myPads.Update();
		CommonUtilities::ActionManager::Update();
		myFocus.Update();
		myWorld.Update();
		myRenderBuffer.Swap();
	}

	// The scene change that a logic frame would begin with, at once.
	static void ChangeScene()
	{
		SceneManager::GetInstance()->Update();
	}

	static void SetScene(const int& anIndex)
	{
		SceneManager::GetInstance()->SetScene(anIndex);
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
		return RenderBuffer::GetAnimatedModels().at(0).myInstance.GetColor().r;
	}

	EngineSession myEngine{ Vesk::EngineCreateParameters() };
	MirroredFolder myData{ TARNWICK_DATA_DIR };
	ScopedWorkingDirectory myWorkingDirectory{ myData.GetPath() };
	JsonParser myParser;
	CommonUtilities::InputHandler myInput{ nullptr };
	CommonUtilities::XInputManager myPads;
	CommonUtilities::ActionManager myActions;
	CommonUtilities::InputFocusStack myFocus;
	RenderBuffer myRenderBuffer;
	Debugger myDebugger;
	// The game world sets the windowed size the game asks for.
	WindowManager myWindowManager;
	GameWorld myWorld;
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

	static Ptr<GameObject> CreatePlayer(const CommonUtilities::Vector3f& aPosition)
	{
		Ptr<GameObject> player = GameObjectManager::Instantiate<PlayerPrefab>({}, {}).StaticCast<GameObject>();
		player->GetTransform()->SetWorldPosition(aPosition);
		return player;
	}
};
