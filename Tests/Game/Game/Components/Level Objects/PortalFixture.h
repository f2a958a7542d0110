#pragma once

#include "MirroredFolder.h"
#include "PreparedWalk.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The stepped world on scenes that build nothing, starting in the first of them, with a level of the
// given name, a floor whose top is at y 1000 and the game's player walking on it, activated. The
// data folder is a mirror in which each shipped level is an empty scene document, so that the
// portals' destinations check out whatever the shipped levels hold.
class PortalFixture : public testing::Test
{
public:
	static constexpr float ourFloorTop = 1000.0f;

protected:
	PortalFixture()
	{
		for (const char* level : { "Hub", "Level 1", "Level 2", "Level 3" })
		{
			myData.Replace(std::string("Json/Scenes/") + level + ".json", R"({ "gameObjects": [] })");
		}
	}

	void SetUp() override
	{
		Ptr<GameObject> level = GameObjectManager::CreateGameObject("Level", {}, {});
		// The player asks for the level when a scene has loaded.
		level->SetDestroyOnSceneChange(false);
		level->AddComponent<Level>();
		Level::GetName() = "Hub";
		Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Floor", { 0.0f, ourFloorTop, 0.0f }, {});
		AddBox(*floor.Raw(), { 6000.0f, 200.0f, 6000.0f }, { 0.0f, -100.0f, 0.0f }, false);
		myPlayer = GameObjectManager::Instantiate<PlayerPrefab>({}, {}).StaticCast<GameObject>();
		StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
		myWorld.Step();
		ASSERT_TRUE(PrepareWalk());
		myPlayer->SetActive(true);
		myWorld.Step();
	}

	static Ptr<BoxCollider> AddBox(GameObject& anObject, const CommonUtilities::Vector3f& aSize, const CommonUtilities::Vector3f& anOffset,
		const bool aTrigger)
	{
		Ptr<BoxCollider> box = anObject.AddComponent<BoxCollider>();
		box->SetSize(aSize);
		box->SetOffset(anOffset);
		box->SetTrigger(aTrigger);
		box->SetStatic(true);
		box->SetLayer(CollisionLayer::Environment);
		box->UpdateBounds();
		return box;
	}

	// A portal's colliders as the level kit gives them, for yaw 0: the doorway's trigger between
	// two solid posts, at x ±120.
	static void AddPortalColliders(GameObject& aPortal)
	{
		AddBox(aPortal, { 200.0f, 300.0f, 40.0f }, { 0.0f, 150.0f, 0.0f }, true);
		AddBox(aPortal, { 40.0f, 300.0f, 40.0f }, { -120.0f, 150.0f, 0.0f }, false);
		AddBox(aPortal, { 40.0f, 300.0f, 40.0f }, { 120.0f, 150.0f, 0.0f }, false);
	}

	void StandPlayerAt(const CommonUtilities::Vector3f& aPosition)
	{
		myPlayer->GetTransform()->SetWorldPosition(aPosition);
	}

	int& Keystones()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::KeystoneProgress);
	}

	static std::string SceneName()
	{
		return SceneManager::GetCurrentScene()->GetName();
	}

	static int FadeCount()
	{
		const std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
		return static_cast<int>(std::count_if(objects.begin(), objects.end(),
			[](Ptr<GameObject> anObject) { return anObject->GetName() == "Screen Fade"; }));
	}

	MirroredFolder myData{ TARNWICK_DATA_DIR };
	SteppedWorld myWorld{ { .dataFolder = myData.GetPath(), .emptyScenes = true } };
	Ptr<GameObject> myPlayer;
};
