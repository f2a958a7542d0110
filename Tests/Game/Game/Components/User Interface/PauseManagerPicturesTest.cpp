#include "MenuPictureWalk.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <filesystem>

// The pause menu over the stopped hub in the smallest window offered, 854 by 480, the mouse parked
// off every element, and the options it opens.
TEST(PauseManagerPictures, ThePauseMenuAndItsOptionsOverTheHub)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	MenuPictureWalk walk({ 854, 480 });
	ASSERT_TRUE(walk.EnterMenu());
	ASSERT_TRUE(walk.EnterHub());
	walk.PressEsc();
	EXPECT_TRUE(MatchesReference(walk.Draw(), "pause_menu", outputFolder));
	walk.ClickLabelled("Options");
	EXPECT_TRUE(MatchesReference(walk.Draw(), "pause_options", outputFolder));
}
