#include "CurrentSceneName.h"
#include "FrameStep.h"
#include "MirroredFolder.h"
#include "PlayerPosition.h"
#include "PreparedWalk.h"
#include "SteppedIntoTheHub.h"
#include "SteppedWorld.h"
#include "TestYard.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Scene Loader/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr std::uint32_t ourNoIndex = std::numeric_limits<std::uint32_t>::max();

	// A floor with its top at 1000 and three portals: index 1 facing +Z, index 0 turned a quarter,
	// and a second index 1 after them.
	const std::string ourPortalsLevel = R"({"gameObjects": [
		{"tag": 0, "rotation": [0, 0, 0], "position": [0, 1000, 0],
		 "colliders": [{"shape": 0, "size": [3000, 100, 3000], "offset": [0, -50, 0], "isTrigger": false, "isStatic": true}],
		 "rotationSteps": 0},
		{"tag": 6, "rotation": [0, 0, 0], "position": [-500, 1000, 0], "portalIndex": 1, "portalTo": "Level 2", "rotationSteps": 0},
		{"tag": 6, "rotation": [0, 90, 0], "position": [500, 1000, 0], "portalIndex": 0, "portalTo": "Level 1", "rotationSteps": 1},
		{"tag": 6, "rotation": [0, 0, 0], "position": [0, 1000, 800], "portalIndex": 1, "portalTo": "Level 3", "rotationSteps": 0}
	]})";
	// Beside the first index-1 portal and the index-0 portal: 100 units to their left.
	const Vector3f ourBesideFirstPortal(-600.0f, 1000.0f, 0.0f);
	const Vector3f ourBesidePortalZero(500.0f, 1000.0f, 100.0f);

	Ptr<Player> ThePlayer()
	{
		return Player::GetInstance();
	}

	void ExpectRoughlyAt(const Vector3f& anActual, const Vector3f& anExpected)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, 1.0f);
		EXPECT_NEAR(anActual.y, anExpected.y, 2.0f);
		EXPECT_NEAR(anActual.z, anExpected.z, 1.0f);
	}
}

// The game's own scenes in a data folder that holds the test's levels; the game scene is entered
// directly, with no menu before it, as a debug start would.
class GameSceneTest : public ::testing::Test
{
protected:
	GameSceneTest()
	{
		myData.Replace("Json/Scenes/Portals.json", ourPortalsLevel);
		myData.Replace("Json/Scenes/Broken.json", R"({"gameObjects": [{"tag": 6, "position": [0, 0, 0]}]})");
	}

	~GameSceneTest() override
	{
		NextLevelName.clear();
		ReturnPortalIndex = ourNoIndex;
	}

	// Builds the game scene for the level and index; the step that reads the change builds it.
	void EnterGame(const std::string& aLevel, const std::uint32_t anIndex)
	{
		NextLevelName = aLevel;
		ReturnPortalIndex = anIndex;
		SceneManager::LoadScene("Game");
		myWorld.Step();
		ASSERT_EQ(SceneName(), "Game");
	}

	// The player as the menu makes it and the level select leaves it: walking before the game
	// scene first shows it.
	void MakeTheWalkingPlayer()
	{
		SceneManager::LoadScene("Menu");
		myWorld.Step();
		ASSERT_TRUE(PrepareWalk());
	}

	MirroredFolder myData{ TARNWICK_DATA_DIR };
	SteppedWorld myWorld{ { .delta = 1.0f / 30.0f, .windowSize = { 320, 180 }, .dataFolder = myData.GetPath() } };
};

// The scene is built in its fixed order: the level's own objects after the managers and the Level,
// before the camera and the player, the user interface and the light, and the fade in front of all.
TEST_F(GameSceneTest, BuildsTheLevelBetweenTheManagersAndThePlayer)
{
	EnterGame("Portals", 0);

	const std::vector<std::string> order = { "Essentials", "Level", "PortalLevel", "Camera", "Camera UI", "Player",
		"Reticle", "In-Game UI", "Pause Manager", "DirLight", "Screen Fade" };
	std::vector<std::string> seen;
	for (Ptr<GameObject> object : GameObjectManager::GetGameObjects())
	{
		const std::string& name = object->GetName();
		if (std::find(order.begin(), order.end(), name) != order.end() &&
			std::find(seen.begin(), seen.end(), name) == seen.end())
		{
			seen.push_back(name);
		}
	}
	EXPECT_EQ(seen, order);
	EXPECT_EQ(Level::GetName(), "Portals");
	ASSERT_EQ(Level::GetPortals().size(), 3u);
}

// The player goes to the first portal, in document order, whose index is the return index; with
// none, to the level's first portal rather than staying where it stood in the level it left.
TEST_F(GameSceneTest, PutsThePlayerBesideThePortalOfTheReturnIndex)
{
	struct Case
	{
		std::uint32_t index;
		Vector3f spot;
		bool reported;
	};
	const Case cases[] = {
		{ 0, ourBesidePortalZero, false },
		{ 1, ourBesideFirstPortal, false },
		{ 5, ourBesideFirstPortal, true },
		{ ourNoIndex, ourBesideFirstPortal, true },
	};
	MakeTheWalkingPlayer();
	for (const Case& row : cases)
	{
		SCOPED_TRACE(row.index);
		testing::internal::CaptureStderr();
		EnterGame("Portals", row.index);
		const std::string errors = testing::internal::GetCapturedStderr();
		ExpectRoughlyAt(PlayerPosition(), row.spot);
		EXPECT_EQ(errors.find("no portal " + std::to_string(row.index)) != std::string::npos, row.reported) << errors;
		// Moved there from wherever the last row left it.
		ThePlayer()->GetTransform()->SetWorldPosition({ 1200.0f, 1000.0f, -1200.0f });
	}
}

// Entered without a menu before it, the game scene makes the player, whose machine hides it as it
// starts; it is shown again and enters its first state. Built again, the scene keeps the same
// player shown, walking beside the portal it arrives at.
TEST_F(GameSceneTest, APlayerTheSceneMakesItselfIsShownAndWalks)
{
	ASSERT_TRUE(ThePlayer().Expired());
	EnterGame("Portals", 0);
	myWorld.Step(10);
	ASSERT_FALSE(ThePlayer().Expired());
	EXPECT_TRUE(ThePlayer()->GetGameObject()->IsActiveInHierarchy());
	EXPECT_NE(ThePlayer()->GetStateMachine()->GetState(), PlayerStateId::None);

	GameObject* const player = ThePlayer()->GetGameObject().Raw();
	EnterGame("Portals", 1);
	myWorld.Step(10);
	EXPECT_EQ(ThePlayer()->GetGameObject().Raw(), player);
	EXPECT_TRUE(player->IsActiveInHierarchy());
	EXPECT_EQ(ThePlayer()->GetStateMachine()->GetState(), PlayerStateId::Walk);
	ExpectRoughlyAt(PlayerPosition(), ourBesideFirstPortal);
	EXPECT_TRUE(GameObjectManager::Find("Player Activator").Expired());
}

// Before any level was named the scene holds the camera, the player, the interface and the light,
// and no level; a document that fails its check is reported and leads back to the menu instead of
// stopping the game.
TEST_F(GameSceneTest, WithoutALevelOrWithABrokenOneTheGameGoesOn)
{
	EnterGame("", ourNoIndex);
	EXPECT_EQ(Level::GetName(), "");
	EXPECT_TRUE(Level::GetPortals().empty());
	for (const char* name : { "Camera", "Camera UI", "Player", "In-Game UI", "DirLight" })
	{
		EXPECT_FALSE(GameObjectManager::Find(name).Expired()) << name;
	}
	myWorld.Step(5);
	EXPECT_EQ(SceneName(), "Game");

	testing::internal::CaptureStderr();
	EnterGame("Broken", 0);
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("Json/Scenes/Broken.json"), std::string::npos) << errors;
	EXPECT_NE(errors.find("gameObjects[0]"), std::string::npos) << errors;
	EXPECT_TRUE(GameObjectManager::Find("PortalLevel").Expired());
	myWorld.Step();
	EXPECT_EQ(SceneName(), "Menu");
}

// Leaving the game scene frees the level's walk grid.
TEST_F(GameSceneTest, LeavingFreesTheGrid)
{
	myData.Replace("Json/Scenes/Portals Grid.bin", std::string(40000, '\1'));
	EnterGame("Portals", 0);
	Grid::Load("Portals");
	ASSERT_EQ(Grid::GetCell(0, 0), std::optional<std::uint8_t>(1));

	SceneManager::LoadScene("Menu");
	myWorld.Step();
	ASSERT_EQ(SceneName(), "Menu");
	EXPECT_FALSE(Grid::GetCell(0, 0).has_value());
}

namespace
{
	// Where the yard's portal 0 puts the player.
	const Vector3f ourStartSpot(0.0f, 1200.0f, 0.0f);
}

// The game stepped from its start, with the tests' yard as its hub.
class GameSceneThroughTheMenuTest : public ::testing::Test
{
protected:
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

	TestYard myYard;
	SteppedWorld myWorld{ { .delta = ourFrameStep, .windowSize = { 320, 180 }, .dataFolder = myYard.GetPath() } };
};

// The pre-roll hands over to the menu, which makes the player, hidden; Play leads to the game
// scene, which shows it standing on the hub's floor under its camera and light.
TEST_F(GameSceneThroughTheMenuTest, TheRunComesThroughTheMenuToThePlayerStandingInTheHub)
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
	for (const char* name : { "Camera", "DirLight" })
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
TEST_F(GameSceneThroughTheMenuTest, ThePlayerOutlivesEverySceneChangeWithItsStatistics)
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
// stands at its portal 0, refilled and walking, and stays on the floor rather than falling on.
TEST_F(GameSceneThroughTheMenuTest, OffTheEdgeThePlayerFallsAndStandsAgainAtTheStart)
{
	EnterTheHub();
	myWorld.Step();
	Statistic(PlayerStatsKey::Health) = 1;
	// The rebuilt level may take the freed address of the first: its handle tells them apart.
	const Ptr<GameObject> firstLevel = GameObjectManager::Find("Level");
	PlayerObject().GetTransform()->SetWorldPosition({ 2000.0f, 1200.0f, 2000.0f });

	for (int step = 0; step < 90 && !firstLevel.Expired(); ++step)
	{
		myWorld.Step();
	}
	ASSERT_TRUE(firstLevel.Expired()) << "the player did not fall off";
	ExpectAtTheStart(PlayerPosition());
	myWorld.Step(30);
	ExpectAtTheStart(PlayerPosition());
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), Statistic(PlayerStatsKey::MaxHealth));
}
