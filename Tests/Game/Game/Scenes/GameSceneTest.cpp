#include "SteppedIntoTheHub.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"

#include <gtest/gtest.h>

#include <string>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourStep = 1.0f / 30.0f;
	// Where the hub puts the player: on the floor's top, over its middle.
	const Vector3f ourStartSpot(0.0f, 1200.0f, 0.0f);

	// The shipped game, stepped from its start.
	class GameSceneTest : public ::testing::Test
	{
	protected:
		std::string SceneName()
		{
			return SceneManager::GetCurrentScene()->GetName();
		}

		static GameObject& PlayerObject()
		{
			return *Player::GetInstance()->GetGameObject().Raw();
		}

		static Vector3f PlayerPosition()
		{
			return PlayerObject().GetTransform()->GetWorldPosition();
		}

		static int& Statistic(const PlayerStatsKey& aKey)
		{
			return Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(aKey);
		}

		static int State()
		{
			return Player::GetInstance()->GetStateMachine()->GetState();
		}

		// From the start-up to the hub, as a player goes there: past the logos and the menu.
		void EnterTheHub()
		{
			ASSERT_TRUE(StepIntoTheHub(myWorld));
		}

		static void ExpectAtTheStart(const Vector3f& aPosition)
		{
			EXPECT_NEAR(aPosition.x, ourStartSpot.x, 1e-3f);
			EXPECT_NEAR(aPosition.y, ourStartSpot.y, 1.0f);
			EXPECT_NEAR(aPosition.z, ourStartSpot.z, 1e-3f);
		}

		SteppedWorld myWorld{ { .delta = ourStep, .windowSize = { 320, 180 } } };
	};
}

// The pre-roll hands over to the menu, which makes the player, hidden; Play leads to the game
// scene, which shows it standing on the hub's floor under its camera and light.
TEST_F(GameSceneTest, TheRunComesThroughTheMenuToThePlayerStandingInTheHub)
{
	EXPECT_EQ(SceneName(), "Preroll");
	EXPECT_TRUE(Player::GetInstance().Expired());

	// Esc skips the logos: the frame that reads it asks for the menu, which the next one builds.
	myWorld.PressKey(VK_ESCAPE);
	myWorld.Step(2);
	EXPECT_EQ(SceneName(), "Menu");
	ASSERT_FALSE(Player::GetInstance().Expired());
	EXPECT_FALSE(PlayerObject().IsActiveInHierarchy());
	EXPECT_EQ(PlayerPosition(), Vector3f(0.0f, 2000.0f, 0.0f));

	ASSERT_TRUE(StepIntoTheHub(myWorld));
	EXPECT_EQ(SceneName(), "Game");
	EXPECT_EQ(Level::GetName(), "Hub");
	for (const char* name : { "Camera", "DirLight", "Floor" })
	{
		EXPECT_FALSE(GameObjectManager::Find(name).Expired()) << name;
	}
	// The sun shines down onto the floor from where it stands, so that the floor is lit and shadowed.
	Ptr<Transform>& sun = GameObjectManager::Find("DirLight")->GetTransform();
	const Vector3f sunlight = sun->GetForward();
	EXPECT_LT(sunlight.y, -0.5f);
	EXPECT_GT(sunlight.Dot(ourStartSpot - sun->GetWorldPosition()), 0.0f);
	myWorld.Step(30);
	EXPECT_TRUE(PlayerObject().IsActiveInHierarchy());
	EXPECT_EQ(State(), PlayerStateId::Walk);
	ExpectAtTheStart(PlayerPosition());
}

// Made once by the menu, the player keeps its statistics through every scene change; only the hub
// refills its health and ammunition.
TEST_F(GameSceneTest, ThePlayerOutlivesEverySceneChangeWithItsStatistics)
{
	EnterTheHub();
	GameObject* const player = &PlayerObject();
	Statistic(PlayerStatsKey::Currency) = 1234;
	Statistic(PlayerStatsKey::KeystoneProgress) = 2;
	Statistic(PlayerStatsKey::Health) = 2;
	Statistic(PlayerStatsKey::Ammo) = 0;

	SceneManager::LoadScene("Menu");
	myWorld.Step();
	ASSERT_EQ(SceneName(), "Menu");
	EXPECT_EQ(&PlayerObject(), player);
	EXPECT_FALSE(player->IsActiveInHierarchy());
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 2);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 0);

	ASSERT_TRUE(StepIntoTheHub(myWorld));
	EXPECT_EQ(&PlayerObject(), player);
	EXPECT_TRUE(player->IsActiveInHierarchy());
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 1234);
	EXPECT_EQ(Statistic(PlayerStatsKey::KeystoneProgress), 2);
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), Statistic(PlayerStatsKey::MaxHealth));
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), Statistic(PlayerStatsKey::MaxAmmo));
}

// Past the floor's open edge the player falls below the world; the hub is built again and the player
// stands at its start, refilled and walking, and stays on the floor rather than falling on.
TEST_F(GameSceneTest, OffTheEdgeThePlayerFallsAndStandsAgainAtTheStart)
{
	EnterTheHub();
	myWorld.Step();
	Statistic(PlayerStatsKey::Health) = 1;
	const GameObject* const firstLevel = GameObjectManager::Find("Level").Raw();
	PlayerObject().GetTransform()->SetWorldPosition({ 2000.0f, 1200.0f, 2000.0f });

	for (int step = 0; step < 90 && GameObjectManager::Find("Level").Raw() == firstLevel; ++step)
	{
		myWorld.Step();
	}
	ASSERT_NE(GameObjectManager::Find("Level").Raw(), firstLevel) << "the player did not fall off";
	ExpectAtTheStart(PlayerPosition());
	myWorld.Step(30);
	ExpectAtTheStart(PlayerPosition());
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), Statistic(PlayerStatsKey::MaxHealth));
}
