#include "CommonUtilities/Input/ActionManager.h"
#include "CurrentSceneName.h"
#include "Engine/brin/graphics/DX11.h"
#include "FrameStep.h"
#include "ScriptRun.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Platform/Graphics/ReadBack.h"
#include "PlayerInHub.h"
#include "PreparedWalk.h"
#include "VirtualPad.h"
#include "WayIntoTheGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
	// The pre-roll's phases, from black to the group logo's fade-out.
	constexpr float ourPrerollSeconds = 0.4f + 0.6f + 1.2f + 0.6f + 0.6f + 1.8f + 0.6f;
	// The fades that lead into the menu and out of it.
	constexpr float ourMenuFadeInSeconds = 1.0f;
	constexpr float ourPlayFadeSeconds = 0.3f;
	// The frames a fade takes beyond its own time: its first frame, one for the sum of the steps
	// falling short of the duration, the frame that raises its event, the frame that builds the next
	// scene, and one for the meeting that first sees it.
	constexpr float ourHandOverSeconds = 5.0f * ourFrameStep + 1e-4f;
	// The pre-roll's own: a frame between phases and one for rounding in each of its seven, and the
	// frames that ask for and build the menu.
	constexpr float ourPrerollHandOverSeconds = 16.0f * ourFrameStep + 1e-4f;

	float Seconds(const int aFrames)
	{
		return static_cast<float>(aFrames) * ourFrameStep;
	}

	// Runs the game from its start on a fixed step and hands each barrier meeting's number (0 first)
	// to the case's script, which returns false when it has seen enough; the window closes a few
	// frames later.
	GameRunResult RunFromTheStart(const std::function<bool(int aMeeting)>& aScript, const int aFrameLimit)
	{
		int meeting = 0;
		bool done = false;
		const GameRunResult run = RunScript({ .dataFolder = TARNWICK_DATA_DIR, .seed = 5, .frameLimit = aFrameLimit },
			[&] { done = done || !aScript(meeting++); }, [&done] { return done; });
		EXPECT_TRUE(done) << "the script did not end within " << aFrameLimit << " frames";
		return run;
	}

	int ChannelAt(const Platform::Pixels& aPicture, const std::uint32_t anX, const std::uint32_t aY, const std::size_t aChannel)
	{
		return aPicture.rgba[(static_cast<std::size_t>(aY) * aPicture.width + anX) * 4 + aChannel];
	}
}

// Left alone, the pre-roll plays all its phases into the menu, which fades in from the pre-roll's
// backdrop; a mouse click on Play fades out for 0.3 s and starts the game scene, where the player
// walks in the hub, drawn over the game world's clear colour (0.03 linear, about 8/255 as sRGB).
TEST(PrerollMenuWholeGame, TheLogosPlayIntoTheMenuWhosePlayButtonStartsTheGame)
{
	constexpr int PictureAfter = 30;
	int menuAt = -1;
	std::vector<float> fadeIn;
	int fadeInGoneAt = -1;
	bool pressed = false;
	int releasedAt = -1;
	int gameAt = -1;
	int walkingAt = -1;
	Platform::Pixels picture;
	WayIntoTheGame way;
	const auto script = [&](const int aMeeting) {
		const std::string scene = SceneName();
		if (scene == "Menu")
		{
			menuAt = menuAt < 0 ? aMeeting : menuAt;
			if (fadeInGoneAt < 0)
			{
				if (Ptr<GameObject> fade = GameObjectManager::Find("Screen Fade"); !fade.Expired())
				{
					fadeIn.push_back(fade->GetComponent<Image>()->GetColor().a);
					return true;
				}
				fadeInGoneAt = aMeeting;
			}
			Ptr<Button> play = FindPlayButton();
			const bool isPressed = !play.Expired() && play->GetState() == 2;
			releasedAt = pressed && !isPressed && releasedAt < 0 ? aMeeting : releasedAt;
			pressed = pressed || isPressed;
			PushGesture(way.Next());
		}
		if (scene == "Game")
		{
			gameAt = gameAt < 0 ? aMeeting : gameAt;
			walkingAt = walkingAt < 0 && IsPlayerWalkingInHub() ? aMeeting : walkingAt;
		}
		if (walkingAt >= 0 && aMeeting == walkingAt + PictureAfter)
		{
			picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
			return false;
		}
		return true;
	};

	const GameRunResult run = RunFromTheStart(script, 400);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_GE(menuAt, 0) << "the menu never showed";
	EXPECT_GE(Seconds(menuAt), ourPrerollSeconds - 1e-3f) << "the pre-roll ended before its phases";
	EXPECT_LE(Seconds(menuAt), ourPrerollSeconds + ourPrerollHandOverSeconds) << "the pre-roll lingered";

	ASSERT_FALSE(fadeIn.empty()) << "the menu did not fade in";
	EXPECT_NEAR(fadeIn.front(), 1.0f, 1e-3f);
	EXPECT_TRUE(std::is_sorted(fadeIn.rbegin(), fadeIn.rend())) << "the menu's backdrop did not only clear";
	EXPECT_LT(*std::min_element(fadeIn.begin(), fadeIn.end()), 0.05f);
	EXPECT_GE(Seconds(fadeInGoneAt - menuAt), ourMenuFadeInSeconds);
	EXPECT_LE(Seconds(fadeInGoneAt - menuAt), ourMenuFadeInSeconds + ourHandOverSeconds);

	ASSERT_GE(releasedAt, 0) << "Play was never clicked";
	ASSERT_GE(gameAt, 0) << "the game scene never started";
	EXPECT_GE(Seconds(gameAt - releasedAt), ourPlayFadeSeconds) << "the game started before the fade";
	EXPECT_LE(Seconds(gameAt - releasedAt), ourPlayFadeSeconds + ourHandOverSeconds);
	ASSERT_GE(walkingAt, 0) << "the player never walked in the hub";

	ASSERT_FALSE(picture.rgba.empty());
	int centreDifference = 0;
	for (std::size_t channel = 0; channel < 3; ++channel)
	{
		EXPECT_NEAR(ChannelAt(picture, 0, 0, channel), 8, 1) << "top-left corner, channel " << channel;
		centreDifference =
			std::max(centreDifference, std::abs(ChannelAt(picture, picture.width / 2, picture.height / 2, channel) - 8));
	}
	EXPECT_GT(centreDifference, 16) << "nothing is drawn at the window's centre, where the player stands";
	EXPECT_EQ(ChannelAt(picture, 0, 0, 3), 255);
}

namespace
{
	struct SkipWay
	{
		const char* name;
		bool pad;
	};
}

// Esc, or Start on a pad, during the pre-roll skips the logos: the frame after the one that reads it
// shows the menu. With a pad connected from the start the Play button shows selected, and the pad's
// A presses it: the game scene starts after the 0.3 s fade with the player walking. Without a pad
// nothing is selected.
TEST(PrerollMenuWholeGame, EscOrPadStartSkipsTheLogosAndPadAPressesTheSelectedPlay)
{
	constexpr int SkipAt = 20;
	constexpr int ReadMenuAfter = 3;
	for (const SkipWay& way : { SkipWay{ "Esc", false }, SkipWay{ "pad Start", true } })
	{
		std::optional<VirtualPad> pad;
		if (way.pad)
		{
			AttachPadInSlotZero(pad);
		}
		const auto skip = [&](const bool aDown) {
			if (way.pad)
			{
				pad->SetButton(SDL_CONTROLLER_BUTTON_START, aDown);
			}
			else
			{
				PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, aDown);
			}
		};
		int skipReadAt = -1;
		std::string sceneWhenRead;
		int menuAt = -1;
		bool selected = false;
		std::uint32_t shownState = 0;
		int confirmedAt = -1;
		int gameAt = -1;
		bool walking = false;
		const auto script = [&](const int aMeeting) {
			if (aMeeting == SkipAt || aMeeting == SkipAt + 1)
			{
				skip(aMeeting == SkipAt);
			}
			if (skipReadAt < 0 && CommonUtilities::ActionManager::IsPressed(CommonUtilities::Action::Pause))
			{
				skipReadAt = aMeeting;
				sceneWhenRead = SceneName();
			}
			const std::string scene = SceneName();
			menuAt = menuAt < 0 && scene == "Menu" ? aMeeting : menuAt;
			if (menuAt < 0 || aMeeting < menuAt + ReadMenuAfter)
			{
				return aMeeting < SkipAt + 30;
			}
			if (aMeeting == menuAt + ReadMenuAfter)
			{
				Ptr<Button> play = FindPlayButton();
				selected = !play.Expired() && play->IsSelected();
				shownState = play.Expired() ? 0 : play->GetState();
				if (!way.pad)
				{
					return false;
				}
				EXPECT_TRUE(PrepareWalk()) << "the menu holds no started player";
				pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
			}
			if (aMeeting == menuAt + ReadMenuAfter + 1)
			{
				pad->SetButton(SDL_CONTROLLER_BUTTON_A, false);
			}
			if (confirmedAt < 0 && CommonUtilities::ActionManager::IsReleased(CommonUtilities::Action::Confirm))
			{
				confirmedAt = aMeeting;
			}
			gameAt = gameAt < 0 && scene == "Game" ? aMeeting : gameAt;
			walking = IsPlayerWalkingInHub();
			return !walking;
		};

		const GameRunResult run = RunFromTheStart(script, 150);

		ASSERT_EQ(run.exitCode, 0) << way.name << "\n" << run.errors;
		ASSERT_GE(skipReadAt, 0) << way.name << " never reached the game's actions";
		EXPECT_EQ(sceneWhenRead, "Preroll") << way.name;
		EXPECT_EQ(menuAt, skipReadAt + 1) << way.name;
		EXPECT_EQ(selected, way.pad) << way.name;
		EXPECT_EQ(shownState, way.pad ? 1u : 0u) << way.name;
		if (way.pad)
		{
			ASSERT_GE(confirmedAt, 0) << "A never reached the game";
			ASSERT_GE(gameAt, 0) << "A on the selected Play did not start the game";
			EXPECT_GE(Seconds(gameAt - confirmedAt), ourPlayFadeSeconds);
			EXPECT_LE(Seconds(gameAt - confirmedAt), ourPlayFadeSeconds + ourHandOverSeconds);
			EXPECT_TRUE(walking);
		}
	}
}
