#include "MenuPictureWalk.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Every screen of the menu scene at 1280 by 720 once the menu has faded in, the mouse parked off
// every element: the main menu and the screens its buttons open, the options with the resolution
// list closed and open; then the options rebuilt after a smaller window was chosen from the list.
TEST(MenuManagerPictures, EveryMenuScreenAndTheOptionsAfterAResize)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	MenuPictureWalk walk({ 1280, 720 });
	ASSERT_TRUE(walk.EnterMenu());
	EXPECT_TRUE(MatchesReference(walk.Draw(), "menu_main", outputFolder));
	for (const char* screen : { "Level Select", "Controls", "Credits" })
	{
		walk.ClickNamed(std::string(screen) + " Button");
		EXPECT_TRUE(MatchesReference(walk.Draw(), "menu_" + MenuPictureWalk::FileName(screen), outputFolder));
		walk.PressEsc();
	}
	walk.ClickNamed("Options Button");
	EXPECT_TRUE(MatchesReference(walk.Draw(), "menu_options", outputFolder));
	walk.ClickNamed("Resolution Dropdown");
	EXPECT_TRUE(MatchesReference(walk.Draw(), "menu_options_list_open", outputFolder));
	walk.ClickNamed("854x480");
	ASSERT_TRUE(walk.ApplyWindowChange({ 854, 480 }));
	EXPECT_TRUE(MatchesReference(walk.Draw(), "menu_options_854x480", outputFolder));
}
