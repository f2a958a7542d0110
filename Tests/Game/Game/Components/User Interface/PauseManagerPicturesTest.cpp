#include "MenuPictureWalk.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <filesystem>

// The pause menu over the stopped hub at 1280 by 720, the mouse parked off every element, and the
// options it opens.
TEST(PauseManagerPictures, DISABLED_ThePauseMenuAndItsOptionsOverTheHub)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	MenuPictureWalk walk({ 1280, 720 });
	ASSERT_TRUE(walk.EnterMenu());
	ASSERT_TRUE(walk.EnterHub());
	walk.PressEsc();
	EXPECT_TRUE(MatchesReference(walk.Draw(), "pause_menu", outputFolder));
	walk.ClickLabelled("Options");
	EXPECT_TRUE(MatchesReference(walk.Draw(), "pause_options", outputFolder));
}
