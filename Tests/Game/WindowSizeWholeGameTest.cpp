#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/Components/Camera2D.h"
#include "GameRun.h"
#include "MainMenuTour.h"
#include "ShownUi.h"
#include "Tour.h"
#include "TourRun.h"
#include "VirtualPad.h"
#include "WindowSizes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector2f;

namespace
{
	// A point the game reads where it was pushed once the window has settled: the window library's
	// client height and the game's agree.
	bool ReadsPointAsPushed(const Vector2f& aPoint)
	{
		const Vector2f& mouse = CommonUtilities::InputHandler::GetMousePosition();
		return mouse.x == aPoint.x && mouse.y == aPoint.y;
	}

	// Where the player sees a point of the user interface: through the main 2D camera onto the whole
	// client area, in client pixels from the bottom-left corner.
	Vector2f SeenAt(const Vector2f& aPoint)
	{
		const Vesk::Matrix4x4& projection = Camera2D::GetMainCamera2D()->GetEngineCamera().myProjection;
		const Vesk::PixelSize client = GetClientSize();
		const float x = aPoint.x * projection(1, 1) + projection(4, 1);
		const float y = aPoint.y * projection(2, 2) + projection(4, 2);
		return { (x + 1.0f) * 0.5f * static_cast<float>(client.width), (y + 1.0f) * 0.5f * static_cast<float>(client.height) };
	}

	Vector2f SeenCentre(const std::string& anObjectName)
	{
		return SeenAt(GetCentre(FindShownElement<UiElement>(anObjectName)));
	}

	Vector2f GetPosition(const std::string& anObjectName)
	{
		const CommonUtilities::Vector3f position = FindShown(anObjectName)->GetTransform()->GetWorldPosition();
		return { position.x, position.y };
	}
}

// Full screen off, on and off again from the options, the window then sized by the window manager,
// the options left with the pad's Start and the right stick pushed: the window library, the back
// buffer and the game agree on the size, a mouse point reaches the game as given, and a left button
// held elsewhere, let go of and pressed again on Play before the next frame presses Play.
TEST(WindowSizeWholeGame, AQuickClickPressesPlayAfterFullScreenOnAndOffAndAResize)
{
	std::optional<VirtualPad> pad;
	const Vector2f probe(101.0f, 77.0f);
	std::vector<std::string> misreadAfter;
	WindowSizes settled;
	bool playPressed = false;
	const auto toggle = [] { return FindShownElement<UiElement>("Fullscreen Toggle"); };
	const auto checkProbe = [&](Tour& aTour, const std::string& aName) {
		aTour.Do("probe after " + aName, [probe] { PushMouseMotion(probe); })
			.Idle(4)
			.Do("read the probe after " + aName, [&, aName] {
				if (!ReadsPointAsPushed(probe))
				{
					misreadAfter.push_back(aName);
				}
			});
	};

	Tour tour;
	tour.Do("attach the pad", [&] { AttachPadInSlotZero(pad); });
	SkipTheLogos(tour);
	tour.ClickNamed("Options Button").WaitFor("the options", [] { return IsShown("Settings Menu"); });
	tour.Click("the toggle (windowed)", toggle).Idle(15);
	checkProbe(tour, "windowed");
	tour.Click("the toggle (full screen)", toggle).Idle(15);
	checkProbe(tour, "full screen");
	tour.Click("the toggle (windowed again)", toggle).Idle(15);
	// First to a size the game did not ask for, so that the window library's own size report is
	// what the game has to go by; then back to the windowed size.
	tour.Do("shrink the window", [] { SDL_SetWindowSize(GetGameWindow(), 960, 540); }).Idle(15);
	checkProbe(tour, "the shrink");
	tour.Do("size the window back", [] { SDL_SetWindowSize(GetGameWindow(), 1280, 720); }).Idle(15);
	checkProbe(tour, "the resize");
	tour.Do("Start down", [&] { pad->SetButton(SDL_CONTROLLER_BUTTON_START, true); })
		.Idle(3)
		.Do("Start up", [&] { pad->SetButton(SDL_CONTROLLER_BUTTON_START, false); })
		.WaitFor("the main menu", [] { return IsShown("Main Menu") && !IsShown("Settings Menu"); });
	tour.Do("push the right stick", [&] { pad->SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX); })
		.Idle(5)
		.Do("let the stick go", [&] { pad->SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0); })
		.Idle(5);
	checkProbe(tour, "the pad");
	tour.Do("measure", [&] { settled = MeasureWindowSizes(); });
	tour.Do("hold the left button", [] { PushMouseButton(SDL_BUTTON_LEFT, true, { 20.0f, 20.0f }); }).Idle(5);
	tour.Do("let go and press on Play", [] {
		const Vector2f play = GetCentre(FindShownElement<UiElement>("Play Button"));
		PushMouseButton(SDL_BUTTON_LEFT, false, { 20.0f, 20.0f });
		PushMouseMotion(play);
		PushMouseButton(SDL_BUTTON_LEFT, true, play);
	});
	tour.WaitFor("Play pressed", [] { return GetShownState("Play Button") == 2; });
	tour.Do("note the press", [&] { playPressed = true; });

	const GameRunResult run = RunTour(tour, TARNWICK_DATA_DIR, std::chrono::seconds(120));

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_TRUE(playPressed);
	EXPECT_TRUE(settled.AreAll({ 1280, 720 })) << settled;
	EXPECT_EQ(misreadAfter, std::vector<std::string>{});
}

// The windowed options, 1280 x 720 as the game asked, dragged by the player to 960 x 540: the
// options stay shown, laid out anew for the window they are in, and back on the main menu a click
// where the player sees Play presses it.
TEST(WindowSizeWholeGame, TheMenusFollowAWindowSizedFromOutside)
{
	Vector2f backgroundAfterShrink;
	bool optionsShownAfterShrink = false;

	Tour tour;
	SkipTheLogos(tour);
	tour.ClickNamed("Options Button").WaitFor("the options", [] { return IsShown("Settings Menu"); });
	tour.Click("the toggle (windowed)", [] { return FindShownElement<UiElement>("Fullscreen Toggle"); }).Idle(15);
	tour.Do("shrink the window", [] { SDL_SetWindowSize(GetGameWindow(), 960, 540); }).Idle(15);
	tour.Do("look at the options", [&] {
		optionsShownAfterShrink = IsShown("Settings Menu");
		backgroundAfterShrink = GetPosition("Menu Background");
	});
	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the main menu at rest", IsMenuAtRest);
	tour.Do("point where Play is seen", [] { PushMouseMotion(SeenCentre("Play Button")); }).WaitFor("Play hovered", [] { return GetShownState("Play Button") == 1; }, 30);
	tour.Do("press where Play is seen", [] { PushMouseButton(SDL_BUTTON_LEFT, true, SeenCentre("Play Button")); })
		.WaitFor("Play pressed", [] { return GetShownState("Play Button") == 2; }, 30);

	const GameRunResult run = RunTour(tour, TARNWICK_DATA_DIR, std::chrono::seconds(120));

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_TRUE(optionsShownAfterShrink);
	// The background covers the window it was laid out for.
	EXPECT_EQ(backgroundAfterShrink.x, 480.0f);
	EXPECT_EQ(backgroundAfterShrink.y, 270.0f);
}
