#include "AutomatedPlayer.h"
#include "FrameHandOff.h"
#include "GameRun.h"
#include "PerformanceLog.h"
#include "PictureRecorder.h"
#include "Route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace
{
	constexpr std::uint32_t ourSeed = 2024;
	constexpr std::chrono::minutes ourTimeLimit(40);

	std::string Setting(const char* aName)
	{
		const char* value = std::getenv(aName);
		return value != nullptr ? value : "";
	}

	// "1280x720", or the play-through's own small window.
	Vesk::PixelSize WindowSize()
	{
		unsigned int width = 0;
		unsigned int height = 0;
		const std::string setting = Setting("TARNWICK_PLAY_WINDOW");
		if (std::sscanf(setting.c_str(), "%ux%u", &width, &height) == 2 && width >= 640 && height >= 360)
		{
			return { width, height };
		}
		return { 640, 360 };
	}

	// The whole route, or from a later stretch on, entered through the level select.
	void PlayTheRoute(AutomatedPlayer& aPlayer, const std::string& aFrom)
	{
		if (aFrom.empty())
		{
			PlayLogosMenuAndIntro(aPlayer);
		}
		else
		{
			PlayFromLevelSelect(aPlayer, aFrom);
		}
		if (aFrom.empty() || aFrom == "Hub" || aFrom == "Level 1")
		{
			PlayLevelOne(aPlayer);
			PlayKeystoneHomeAndPopup(aPlayer);
		}
		if (aFrom != "Level 3")
		{
			PlayLevelTwo(aPlayer);
		}
		PlayLevelThree(aPlayer);
		PlayBigPortalAndQuit(aPlayer);
	}
}

// The shipped game played by the automated player through its real input path, as a person would:
// the logos, the menu, the hub's intro, the three levels and their keystones, the big portal back to
// the menu, and Quit.
TEST(PlayThrough, FromTheLogosThroughTheHubAndThreeLevelsToTheBigPortal)
{
	const std::string from = Setting("TARNWICK_PLAY_FROM");
	ASSERT_TRUE(from.empty() || from == "Hub" || from == "Level 1" || from == "Level 2" || from == "Level 3")
		<< "TARNWICK_PLAY_FROM names no stretch: " << from;
	std::optional<AutomatedPlayer> player;
	FrameHandOff handOff([&] { PlayTheRoute(*player, from); });
	player.emplace(handOff, TARNWICK_PLAY_OUTPUT);
	// Every decision printed as it is taken, to follow a run live.
	player->SetTrace(!Setting("TARNWICK_PLAY_TRACE").empty());
	std::optional<PictureRecorder> pictures = PictureRecorder::FromEnvironment();

	GameMainHooks hooks;
	hooks.fixedStep = AutomatedPlayer::ourFrameSeconds;
	hooks.randomSeed = ourSeed;
	bool closing = false;
	std::optional<PerformanceLog> performance = PerformanceLog::FromEnvironment();
	hooks.atBarrier = [&] {
		if (performance)
		{
			performance->AtBarrier();
		}
		if (pictures)
		{
			pictures->AtBarrier();
		}
		handOff.AtBarrier();
		if (handOff.HasRouteEnded() && !closing)
		{
			closing = true;
			CloseTheWindow();
		}
	};
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 0, ourTimeLimit, WindowSize());
	handOff.End();

	if (const std::exception_ptr failure = handOff.GetFailure())
	{
		try
		{
			std::rethrow_exception(failure);
		}
		catch (const std::exception& anError)
		{
			ADD_FAILURE() << anError.what();
		}
	}
	EXPECT_EQ(run.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(run), "");
	if (pictures)
	{
		std::printf("%d pictures of the run in %s\n", pictures->GetWrittenCount(), pictures->GetFolder().string().c_str());
	}
	std::printf("The play-through took %d frames, %.1f s of game time.\n", run.presentedFrames, player->GetSeconds());
}
