#include "CurrentSceneName.h"
#include "FrameStep.h"
#include "MirroredFolder.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuManager.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{

	PlayerStats::Statistics& Statistics()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard();
	}

	int PlayerState()
	{
		return Player::GetInstance()->GetStateMachine()->GetState();
	}

	void Click(SteppedWorld& aWorld, const std::string& aButton)
	{
		Ptr<GameObject> button = GameObjectManager::Find(aButton);
		ASSERT_FALSE(button.Expired()) << aButton;
		const Vector3f centre = button->GetTransform()->GetWorldPosition();
		aWorld.MoveMouse({ centre.x, centre.y });
		aWorld.Step();
		aWorld.PressKey(VK_LBUTTON);
		aWorld.Step(2);
	}

	// The level select of the menu scene, reached from the main menu after the logos.
	void OpenLevelSelect(SteppedWorld& aWorld)
	{
		aWorld.Step();
		aWorld.PressKey(VK_ESCAPE);
		aWorld.Step(40);
		ASSERT_EQ(SceneName(), "Menu");
		Click(aWorld, "Level Select Button");
		ASSERT_TRUE(GameObjectManager::Find("Level Select Menu")->IsActiveInHierarchy());
	}
}

// The four places from the top, under the title, on the menu's tint.
TEST(LevelSelectMenuTest, ListsTheHubAndTheThreeLevels)
{
	SteppedWorld world({ .delta = ourFrameStep, .windowSize = { 1280, 720 } });
	OpenLevelSelect(world);
	Ptr<Transform> screen = GameObjectManager::Find("Level Select Menu")->GetTransform();
	const std::vector<std::string> children = { "Tint", "Title", "Hub Button", "Level 1 Button", "Level 2 Button", "Level 3 Button" };
	ASSERT_EQ(screen->GetChildCount(), static_cast<int>(children.size()));
	for (int index = 0; index < screen->GetChildCount(); ++index)
	{
		EXPECT_EQ(screen->GetChild(index)->GetGameObject()->GetName(), children[index]);
	}
	const float firstY = 360.0f - 100.0f / 3.0f;
	for (int row = 0; row < 4; ++row)
	{
		Ptr<GameObject> button = screen->GetChild(row + 2)->GetGameObject();
		EXPECT_NEAR(button->GetTransform()->GetWorldPosition().y, firstY - 40.0f * static_cast<float>(row), 1e-3f);
		EXPECT_EQ(button->GetComponent<Button>()->GetText()->GetText() + " Button", button->GetName());
	}
}

// A level is entered as if reached in play: at the release the player walks and the progress counts
// the keystones of the levels before it; from the second level the ranged attack is open. The hub
// changes nothing. After the fade the game scene builds the place at its portal 0.
TEST(LevelSelectMenuTest, AChoiceSetsTheProgressAtOnceAndOpensThePlaceAfterTheFade)
{
	struct Case
	{
		const char* place;
		int progressBefore;
		int progressAfter;
		bool unlocked;
	};
	const Case cases[] = {
		{ "Hub", 2, 2, false },
		{ "Level 1", 1, 0, false },
		{ "Level 1", 3, 3, false },
		{ "Level 2", 2, 1, true },
		{ "Level 2", 3, 3, true },
		{ "Level 3", 3, 2, true },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(std::string(testCase.place) + " from " + std::to_string(testCase.progressBefore));
		SteppedWorld world({ .delta = ourFrameStep, .windowSize = { 1280, 720 } });
		OpenLevelSelect(world);
		Statistics().Get<int>(PlayerStatsKey::KeystoneProgress) = testCase.progressBefore;
		const int stateBefore = PlayerState();
		ReturnPortalIndex = 3;

		Click(world, std::string(testCase.place) + " Button");
		const bool hub = std::string(testCase.place) == "Hub";
		EXPECT_EQ(PlayerState(), hub ? stateBefore : static_cast<int>(PlayerStateId::Walk));
		EXPECT_EQ(Statistics().Get<int>(PlayerStatsKey::KeystoneProgress), testCase.progressAfter);
		EXPECT_EQ(Statistics().Get<bool>(PlayerStatsKey::RangedAttackUnlocked), testCase.unlocked);
		EXPECT_EQ(SceneName(), "Menu");

		world.Step(13);
		ASSERT_EQ(SceneName(), "Game");
		EXPECT_EQ(Level::GetName(), testCase.place);
		EXPECT_EQ(NextLevelName, testCase.place);
		EXPECT_EQ(ReturnPortalIndex, 0u);
		EXPECT_EQ(Statistics().Get<int>(PlayerStatsKey::KeystoneProgress), testCase.progressAfter);
	}
}

// Two choices within one fade each change the player at their release, and the game goes on into
// one of the two places.
TEST(LevelSelectMenuTest, TwoChoicesWithinTheFadeBothApplyAndTheGameGoesOn)
{
	SteppedWorld world({ .delta = ourFrameStep, .windowSize = { 1280, 720 } });
	OpenLevelSelect(world);
	Statistics().Get<int>(PlayerStatsKey::KeystoneProgress) = 3;
	Click(world, "Level 1 Button");
	EXPECT_EQ(Statistics().Get<int>(PlayerStatsKey::KeystoneProgress), 3);
	EXPECT_FALSE(Statistics().Get<bool>(PlayerStatsKey::RangedAttackUnlocked));
	Click(world, "Level 3 Button");
	EXPECT_EQ(Statistics().Get<int>(PlayerStatsKey::KeystoneProgress), 2);
	EXPECT_TRUE(Statistics().Get<bool>(PlayerStatsKey::RangedAttackUnlocked));
	EXPECT_EQ(SceneName(), "Menu");
	world.Step(30);
	ASSERT_EQ(SceneName(), "Game");
	EXPECT_TRUE(Level::GetName() == "Level 1" || Level::GetName() == "Level 3") << Level::GetName();
	EXPECT_EQ(PlayerState(), static_cast<int>(PlayerStateId::Walk));
}

// A place whose document fails its check is refused with the file named: no fade, the player and
// its progress as they were, and the menu still answers.
TEST(LevelSelectMenuTest, ADamagedDocumentRefusesTheChoiceAndKeepsTheMenu)
{
	const MirroredFolder data(TARNWICK_DATA_DIR);
	data.Replace("Json/Scenes/Hub.json", R"({"gameObjects": {}})");
	data.Replace("Json/Scenes/Level 2.json", "{");
	SteppedWorld world({ .delta = ourFrameStep, .windowSize = { 1280, 720 }, .dataFolder = data.GetPath() });
	OpenLevelSelect(world);
	Statistics().Get<int>(PlayerStatsKey::KeystoneProgress) = 3;
	const int stateBefore = PlayerState();
	const std::pair<const char*, const char*> choices[] = {
		{ "Hub Button", "Json/Scenes/Hub.json" },
		{ "Level 2 Button", "Json/Scenes/Level 2.json" },
	};
	for (const auto& [button, file] : choices)
	{
		SCOPED_TRACE(button);
		testing::internal::CaptureStderr();
		Click(world, button);
		world.Step(15);
		const std::string errors = testing::internal::GetCapturedStderr();
		EXPECT_NE(errors.find(file), std::string::npos) << errors;
		EXPECT_TRUE(GameObjectManager::Find("Screen Fade").Expired());
		EXPECT_EQ(SceneName(), "Menu");
		EXPECT_EQ(PlayerState(), stateBefore);
		EXPECT_EQ(Statistics().Get<int>(PlayerStatsKey::KeystoneProgress), 3);
		EXPECT_FALSE(Statistics().Get<bool>(PlayerStatsKey::RangedAttackUnlocked));
	}
	world.PressKey(VK_ESCAPE);
	world.Step(2);
	EXPECT_TRUE(GameObjectManager::Find("Main Menu")->IsActiveInHierarchy()) << "the menu still answers";
}
