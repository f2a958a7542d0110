#include "Engine/brin/graphics/DX11.h"
#include "Game/GameMain.h"
#include "Platform/Graphics/ReadBack.h"
#include "ScopedWorkingDirectory.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace
{
	// What the window manager does when the player clicks the close box.
	void CloseTheWindow()
	{
		SDL_Event close{};
		close.type = SDL_QUIT;
		SDL_PushEvent(&close);
	}
}

// The whole program on the shipped data folder: it opens its window, runs frames in lock-step, shows
// the game world's clear colour (0.03 linear, about 8/255 once encoded as sRGB) and ends with exit
// code 0 when the window is closed.
TEST(GameMain, ShowsTheWorldsClearColourAndEndsCleanlyWhenTheWindowCloses)
{
	ScopedWorkingDirectory dataFolder(TARNWICK_DATA_DIR);
	constexpr int FramesBeforeClosing = 30;
	int frames = 0;
	Platform::Pixels picture;

	const int exitCode = GameMain([&] {
		if (++frames == FramesBeforeClosing)
		{
			picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
			CloseTheWindow();
		}
	});

	EXPECT_EQ(exitCode, 0);
	ASSERT_GE(frames, FramesBeforeClosing);
	ASSERT_FALSE(picture.rgba.empty());
	const std::size_t centre = (static_cast<std::size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
	for (int channel = 0; channel < 3; ++channel)
	{
		EXPECT_NEAR(picture.rgba[centre + channel], 8, 1) << "channel " << channel;
	}
	EXPECT_EQ(picture.rgba[centre + 3], 255);
}
