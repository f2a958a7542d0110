#include "DialogueStage.h"
#include "ReferencePicture.h"

#include "Game/Engine/Components/Camera2D.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sample dialogue's box at 1280 by 720, over nothing but the screen camera.
class DialoguePicturesTest : public testing::Test
{
protected:
	void Confirm()
	{
		myStage.World().PressKey(VK_RETURN);
		myStage.World().Step(2);
	}

	testing::AssertionResult Matches(const std::string& aName)
	{
		return MatchesReference(myStage.World().Draw(), aName, std::filesystem::current_path());
	}

	DialogueStage myStage{ { .windowSize = { 1280, 720 } } };
};

// A left-side line part-typed shows no prompt; a complete right-side line shows the Enter key's icon
// upright beside "Continue".
TEST_F(DialoguePicturesTest, TheBoxWhileALineTypesAndOnceItIsComplete)
{
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	myStage.Queue("Sample");
	myStage.World().Step(60);
	EXPECT_TRUE(Matches("dialogue_left_printing"));

	Confirm();
	Confirm();
	Confirm();
	EXPECT_TRUE(Matches("dialogue_right_complete"));
}

// A pad connected when the box is built puts its confirm button in the prompt.
TEST_F(DialoguePicturesTest, APadShowsItsButtonInThePrompt)
{
	myStage.World().GetPad();
	myStage.World().Step(3);
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	myStage.Queue("Sample");
	myStage.World().PressKey(VK_RETURN);
	myStage.World().Step(2);
	EXPECT_TRUE(Matches("dialogue_pad_prompt"));
}
