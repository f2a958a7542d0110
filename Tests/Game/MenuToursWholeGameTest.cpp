#include "AudioTesting.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CurrentSceneName.h"
#include "CursorShown.h"
#include "Engine/brin/Time.h"
#include "GameRun.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "IntoTheGame.h"
#include "MainMenuTour.h"
#include "MirroredFolder.h"
#include "ObjectCount.h"
#include "Platform/Window/WinUser.h"
#include "PlayerInHub.h"
#include "PlayerPosition.h"
#include "ShownUi.h"
#include "Tour.h"
#include "TourRun.h"
#include "VirtualPad.h"
#include "WindowSizes.h"

#include <gtest/gtest.h>


#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// A 0.3-second fade in whole frames, and the frames a fade takes beyond its own time before the
	// game ends: its first frame, the rounding, the frame that raises its event and the quit.
	constexpr int ourFadeMeetings = 9;
	constexpr int ourFadeSlackMeetings = 6;
	// The frames an event pushed at a meeting takes to reach a logic frame, and one more.
	constexpr int ourAtOnceMeetings = 4;
	// The level is measured over whole cycles of the test's 441 Hz tone (100 frames each), out of a
	// logic frame's worth of the loopback mix.
	constexpr int ourMixFramesPerMeeting = 1470;
	constexpr std::size_t ourMeasuredFrames = 1400;
	constexpr int ourLevelMeetings = 6;

	// The data folder with a steady tone in place of the music or of the portals' hum, so that the
	// mix's level shows the volume the game applies; the other sound is silence.
	class ToneFolder
	{
	public:
		enum class Tone
		{
			Music,
			PortalHum,
		};

		explicit ToneFolder(const Tone& aTone)
		{
			const ToneSpec music{ .amplitudes = { aTone == Tone::Music ? 0.5f : 0.0f }, .seconds = 40.0, .format = ourMp3Format };
			Replace("Music/golem_louder.mp3", music);
			Replace("Sound/Portal.wav", { .amplitudes = { aTone == Tone::PortalHum ? 0.5f : 0.0f }, .seconds = 1.0 });
		}

		const std::filesystem::path& GetPath() const { return myData.GetPath(); }

	private:
		void Replace(const std::string& aFile, const ToneSpec& aSpec) const
		{
			myData.Remove(aFile);
			WriteTone(myData.GetPath() / aFile, aSpec);
		}

		MirroredFolder myData{ TARNWICK_DATA_DIR };
	};

	// The loopback mix, read once a meeting so that it runs along with the game, with the level of
	// each meeting's share.
	class MixLevels
	{
	public:
		void Read()
		{
			const StereoMix mix = RenderMix(ourMixFramesPerMeeting);
			myLevels.push_back(Rms(mix.left, 0, ourMeasuredFrames));
		}

		// The mean level over the last few meetings.
		double GetRecent() const
		{
			const std::size_t count = std::min<std::size_t>(ourLevelMeetings, myLevels.size());
			return count == 0 ? 0.0 : std::accumulate(myLevels.end() - static_cast<long>(count), myLevels.end(), 0.0) / count;
		}

	private:
		std::vector<double> myLevels;
	};

	// The knob of a shown slider: how far right of the slider's middle it stands.
	float KnobOffset(const std::string& aSlider)
	{
		Ptr<GameObject> slider = FindShown(aSlider);
		if (slider.Expired())
		{
			return NAN;
		}
		Ptr<Transform> knob = slider->GetTransform()->FindChild("Slider Knob");
		return knob.Expired() ? NAN : GetOffsetFromParent(knob->GetGameObject());
	}

	// Whether the full-screen toggle shows its full box (on) and hides its empty one.
	std::optional<bool> ToggleShowsOn()
	{
		Ptr<GameObject> toggle = FindShown("Fullscreen Toggle");
		if (toggle.Expired())
		{
			return std::nullopt;
		}
		const std::vector<Ptr<Image>> boxes = toggle->GetComponents<Image>();
		if (boxes.size() != 2 || boxes[0]->IsEnabled() == boxes[1]->IsEnabled())
		{
			return std::nullopt;
		}
		return boxes[0]->IsEnabled();
	}

	std::string ShownResolution()
	{
		Ptr<Button> header = FindShownElement<Button>("Resolution Dropdown");
		return header.Expired() || header->GetText().Expired() ? "" : header->GetText()->GetText();
	}

	bool IsGamePaused()
	{
		return Vesk::Time::GetDeltaTime() == 0.0f && Vesk::Time::GetUnscaledDeltaTime() > 0.0f;
	}

	PlayerStats::Statistics& PlayerStatistics()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard();
	}

	// Drags a shown slider's knob from where it stands to the slider's middle with the mouse.
	void DragToMiddle(Tour& aTour, const std::string& aSlider)
	{
		const auto knobPoint = [aSlider] {
			Ptr<UiElement> slider = FindShownElement<UiElement>(aSlider);
			return GetCentre(slider) + Vector2f(KnobOffset(aSlider), 0.0f);
		};
		aTour.Do("point at the knob of " + aSlider, [knobPoint] { PushMouseMotion(knobPoint()); })
			.WaitFor(aSlider + " hovered", [aSlider] { return GetShownState(aSlider) == 1; })
			.Do("press on the knob", [knobPoint] { PushMouseButton(SDL_BUTTON_LEFT, true, knobPoint()); })
			.WaitFor(aSlider + " pressed", [aSlider] { return GetShownState(aSlider) == 2; })
			.Do("drag to the middle", [aSlider] { PushMouseMotion(GetCentre(FindShownElement<UiElement>(aSlider))); })
			.WaitFor("the knob in the middle", [aSlider] { return std::fabs(KnobOffset(aSlider)) < 0.5f; })
			.Do("let go", [aSlider] { PushMouseButton(SDL_BUTTON_LEFT, false, GetCentre(FindShownElement<UiElement>(aSlider))); })
			.WaitFor(aSlider + " released", [aSlider] { return GetShownState(aSlider) != 2; })
			// The volume reaches the mixer in the next frames; the level is then taken afresh.
			.Idle(ourLevelMeetings + 2);
	}

	// Runs a tour through the menus, reading the mix at every meeting when asked; the tour's meeting
	// is then the one at which the game ended.
	GameRunResult RunMenuTour(Tour& aTour, const std::filesystem::path& aData, MixLevels* aMix = nullptr)
	{
		GameMainHooks hooks = SeededHooks(18);
		if (aMix != nullptr)
		{
			hooks.atBarrier = [aMix] { aMix->Read(); };
		}
		// The game starts in full screen, which the window covers from the start.
		const GameRunResult run = RunTour(aTour, aData, std::chrono::seconds(240), hooks, ReadDesktopSizeBeforeTheGame());
		EXPECT_EQ(UnexpectedErrors(run), "");
		return run;
	}
}

// With the mouse only: the music slider halves the music's level as it is dragged; a smaller window
// from the resolution list rebuilds the menu at that size on the options, showing the settings in
// force; the toggle brings full screen back; every screen is left with Esc, and Quit ends the game
// at once.
TEST(MenuToursWholeGame, TheMouseSetsTheVolumeAndTheWindowAndVisitsEveryScreen)
{
	const ScopedAudioOutput output(ourLoopbackOutput);
	const ToneFolder data(ToneFolder::Tone::Music);
	MixLevels mix;
	Vesk::PixelSize desktop;
	double fullMusic = 0.0;
	double halfMusic = 0.0;
	WindowSizes smallWindow;
	int menuManagers = 0;
	std::string resolutionShown;
	std::optional<bool> toggleAfterSmallWindow;
	float musicKnobAfterSmallWindow = NAN;
	WindowSizes fullScreen;
	std::optional<bool> toggleAfterFullScreen;
	int quitAt = 0;
	const auto rebuiltOptionsAt = [](const Vesk::PixelSize& aSize) {
		return [aSize] { return MeasureWindowSizes().AreAll(aSize) && IsShown("Settings Menu") && CountObjectsNamed("Menu Manager Old") == 0; };
	};

	Tour tour;
	tour.Do("read the desktop", [&] { desktop = GetDesktopSize(); });
	SkipTheLogos(tour);
	tour.ClickNamed("Options Button").WaitFor("the options", [] { return IsShown("Settings Menu"); }).Idle(ourLevelMeetings);
	tour.Do("hear the music", [&] { fullMusic = mix.GetRecent(); });
	DragToMiddle(tour, "Music Slider");
	tour.Do("hear the music again", [&] { halfMusic = mix.GetRecent(); });

	tour.ClickNamed("Resolution Dropdown").WaitFor("the list open", [] { return IsShown("854x480"); });
	tour.ClickNamed("854x480").WaitFor("the options rebuilt in a small window", rebuiltOptionsAt({ 854, 480 }));
	tour.Do("read the rebuilt options", [&] {
		smallWindow = MeasureWindowSizes();
		menuManagers = CountObjectsNamed("Menu Manager");
		resolutionShown = ShownResolution();
		toggleAfterSmallWindow = ToggleShowsOn();
		musicKnobAfterSmallWindow = KnobOffset("Music Slider");
	});
	tour.ClickNamed("Fullscreen Toggle").WaitFor("the options rebuilt full screen", [&] { return rebuiltOptionsAt(desktop)(); });
	tour.Do("read the full screen", [&] {
		fullScreen = MeasureWindowSizes();
		toggleAfterFullScreen = ToggleShowsOn();
	});

	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the main menu", [] { return IsShown("Main Menu"); });
	for (const std::string screen : { "Controls", "Credits", "Level Select" })
	{
		tour.ClickNamed(screen + " Button").WaitFor("the " + screen + " screen", [screen] { return IsShown(screen + " Menu"); });
		tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the main menu", [screen] {
			return IsShown("Main Menu") && !IsShown(screen + " Menu");
		});
	}
	tour.Click("Quit Button", [] { return FindShownElement<UiElement>("Quit Button"); }, false);
	tour.Do("note the quit", [&] { quitAt = tour.GetMeeting(); }).ThenTheGameEnds();

	const GameRunResult run = RunMenuTour(tour, data.GetPath(), &mix);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_TRUE(tour.IsFinished()) << "the game ended before the tour";
	EXPECT_GT(fullMusic, 0.1);
	EXPECT_NEAR(halfMusic / fullMusic, 0.5, 0.03) << "music level " << fullMusic << " then " << halfMusic;
	EXPECT_TRUE(smallWindow.AreAll({ 854, 480 })) << smallWindow;
	EXPECT_EQ(menuManagers, 1);
	EXPECT_EQ(resolutionShown, "854x480");
	EXPECT_EQ(toggleAfterSmallWindow, false);
	EXPECT_NEAR(musicKnobAfterSmallWindow, 0.0f, 0.5f);
	EXPECT_TRUE(fullScreen.AreAll(desktop)) << fullScreen << ", desktop " << desktop.width << "x" << desktop.height;
	EXPECT_EQ(toggleAfterFullScreen, true);
	EXPECT_LE(tour.GetMeeting() - quitAt, ourAtOnceMeetings) << "Quit on the main menu did not end the game at once";
}

// Into a level through the level select, then the pause menu over it: time stops and the player
// stands still under a held W, the cursor shows, and the sound slider halves the portal's hum;
// resuming gives the player back the keys, and the pause menu's layer goes a frame later; the main
// menu and Quit leave after their fades, the menu running on normal time without the layer.
TEST(MenuToursWholeGame, ThePauseMenuStopsTheLevelSetsTheSoundAndLeaves)
{
	const ScopedAudioOutput output(ourLoopbackOutput);
	const ToneFolder data(ToneFolder::Tone::PortalHum);
	MixLevels mix;
	int stateAfterChoice = PlayerStateId::None;
	int progressAfterChoice = -1;
	bool rangedAfterChoice = true;
	bool pausedAtPause = false;
	bool layerAtPause = false;
	bool cursorAtPause = false;
	Vector3f heldFrom;
	float movedWhilePaused = -1.0f;
	double fullHum = 0.0;
	double halfHum = 0.0;
	bool layerAtResume = false;
	bool layerAfterResume = true;
	float movedAfterResume = -1.0f;
	bool runningInMenu = false;
	bool layerInMenu = true;
	int quitAt = 0;
	const auto holdW = [&] {
		heldFrom = PlayerPosition();
		PushKey(SDL_SCANCODE_W, SDLK_w, true);
	};
	const auto letGoOfW = [&] {
		PushKey(SDL_SCANCODE_W, SDLK_w, false);
		return (PlayerPosition() - heldFrom).Length();
	};

	Tour tour;
	SkipTheLogos(tour);
	tour.ClickNamed("Level Select Button").WaitFor("the level select", [] { return IsShown("Level Select Menu"); });
	tour.Do("one keystone home", [] { PlayerStatistics().Get<int>(PlayerStatsKey::KeystoneProgress) = 1; });
	tour.ClickNamed("Level 1 Button");
	tour.Do("read the player", [&] {
		stateAfterChoice = Player::GetInstance()->GetStateMachine()->GetState();
		progressAfterChoice = PlayerStatistics().Get<int>(PlayerStatsKey::KeystoneProgress);
		rangedAfterChoice = PlayerStatistics().Get<bool>(PlayerStatsKey::RangedAttackUnlocked);
	});
	tour.WaitFor("the first level", [] { return IntoTheGame::IsPlaying("Level 1"); }, 300).Idle(2 * ourLevelMeetings);

	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the pause menu", [&] {
		if (!IsShown("Pause Menu"))
		{
			return false;
		}
		pausedAtPause = IsGamePaused();
		layerAtPause = CommonUtilities::InputFocusStack::Contains("Pause Menu");
		cursorAtPause = IsCursorShown();
		return true;
	});
	tour.Do("hold W", holdW).Idle(15).Do("let go of W", [&] { movedWhilePaused = letGoOfW(); });

	tour.ClickLabelled("Options").WaitFor("the options", [] { return IsShown("Settings Menu"); }).Idle(ourLevelMeetings);
	tour.Do("hear the hum", [&] { fullHum = mix.GetRecent(); });
	DragToMiddle(tour, "Sound Slider");
	tour.Do("hear the hum again", [&] { halfHum = mix.GetRecent(); });

	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("back on the pause menu", [] {
		return IsShown("Pause Menu") && !IsShown("Settings Menu");
	});
	// Read at the meeting of the frame that resumes, which the usual wait after a key would miss.
	tour.Do("Esc down", [] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true); });
	tour.Do("Esc up", [] { PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false); });
	tour.WaitFor("resumed", [&] {
		if (IsShown("Pause Menu"))
		{
			return false;
		}
		layerAtResume = CommonUtilities::InputFocusStack::Contains("Pause Menu");
		return true;
	});
	tour.Do("a frame later", [&] { layerAfterResume = CommonUtilities::InputFocusStack::Contains("Pause Menu"); });
	tour.Do("hold W", holdW).Idle(15).Do("let go of W", [&] { movedAfterResume = letGoOfW(); });

	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the pause menu", [] { return IsShown("Pause Menu"); });
	tour.ClickLabelled("Main Menu").WaitFor("the menu scene", [&] {
		if (!IsMenuAtRest())
		{
			return false;
		}
		runningInMenu = Vesk::Time::GetDeltaTime() > 0.0f;
		layerInMenu = CommonUtilities::InputFocusStack::Contains("Pause Menu");
		return true;
	});
	tour.ClickNamed("Play Button").WaitFor("the hub", [] { return IntoTheGame::IsPlaying("Hub"); }, 300);
	tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the pause menu", [] { return IsShown("Pause Menu"); });
	tour.Click("\"Quit\"", [] { return FindShownButton("Quit").StaticCast<UiElement>(); }, false);
	tour.Do("note the quit", [&] { quitAt = tour.GetMeeting(); }).ThenTheGameEnds();

	const GameRunResult run = RunMenuTour(tour, data.GetPath(), &mix);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_TRUE(tour.IsFinished()) << "the game ended before the tour";
	EXPECT_EQ(stateAfterChoice, PlayerStateId::Walk);
	EXPECT_EQ(progressAfterChoice, 0);
	EXPECT_FALSE(rangedAfterChoice);
	EXPECT_TRUE(pausedAtPause);
	EXPECT_TRUE(layerAtPause);
	EXPECT_TRUE(cursorAtPause);
	EXPECT_LT(movedWhilePaused, 0.01f) << "the player moved while the game was paused";
	EXPECT_GT(fullHum, 0.01);
	EXPECT_NEAR(halfHum / fullHum, 0.5, 0.03) << "hum level " << fullHum << " then " << halfHum;
	EXPECT_TRUE(layerAtResume) << "the pause menu's layer is removed a frame late";
	EXPECT_FALSE(layerAfterResume);
	EXPECT_GT(movedAfterResume, 50.0f) << "W did not move the player after the pause";
	EXPECT_TRUE(runningInMenu);
	EXPECT_FALSE(layerInMenu);
	EXPECT_GE(tour.GetMeeting() - quitAt, ourFadeMeetings - 1) << "Quit in the pause menu ended the game before its fade";
	EXPECT_LE(tour.GetMeeting() - quitAt, ourFadeMeetings + ourFadeSlackMeetings);
}

namespace
{
	// The pad's gestures as tour steps: a button pressed for one meeting, then the meetings for the
	// frame that reads it.
	class PadGestures
	{
	public:
		explicit PadGestures(VirtualPad& aPad) : myPad(aPad) {}

		void Press(Tour& aTour, const std::string& aName, const SDL_GameControllerButton& aButton) const
		{
			Hold(aTour, aName, aButton);
			LetGo(aTour, aName, aButton);
			aTour.Idle(2);
		}

		void Hold(Tour& aTour, const std::string& aName, const SDL_GameControllerButton& aButton) const
		{
			aTour.Do(aName + " down", [this, aButton] { myPad.SetButton(aButton, true); });
		}

		void LetGo(Tour& aTour, const std::string& aName, const SDL_GameControllerButton& aButton) const
		{
			aTour.Do(aName + " up", [this, aButton] { myPad.SetButton(aButton, false); });
		}

		// Down on the pad, one press at a time, until the element looked for holds the selection.
		void DownTo(Tour& aTour, const std::string& aName, const std::function<Ptr<UiElement>()>& aFind) const
		{
			const auto meeting = std::make_shared<int>(0);
			aTour.Then("down to " + aName, [this, aFind, meeting] {
				Ptr<UiElement> target = aFind();
				const int phase = (*meeting)++ % 4;
				if (phase == 0 && !target.Expired() && target->IsSelected())
				{
					return true;
				}
				if (phase == 0 || phase == 1)
				{
					myPad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, phase == 0);
				}
				return false;
			});
		}

		void DownToNamed(Tour& aTour, const std::string& anObjectName) const
		{
			DownTo(aTour, anObjectName, [anObjectName] { return FindShownElement<UiElement>(anObjectName); });
		}

	private:
		VirtualPad& myPad;
	};

	bool IsSelectedAndHovered(const std::string& anObjectName)
	{
		Ptr<UiElement> element = FindShownElement<UiElement>(anObjectName);
		return !element.Expired() && element->IsSelected() && element->GetState() == 1;
	}
}

// With a pad connected from the start and no mouse: the selection starts on the first button and
// shows hovered, the D-pad moves it, A presses, a held direction moves the sound slider, A switches
// the window mode and picks a size from the opened list, B goes back, Start pauses and B resumes,
// and Quit in the pause menu ends the game after its fade.
TEST(MenuToursWholeGame, APadWorksEveryMenuWithoutTheMouse)
{
	std::optional<VirtualPad> pad;
	const PadGestures gestures(AttachPadInSlotZero(pad));
	bool playStartsSelected = false;
	bool soundStartsSelected = false;
	float soundAfterLeft = NAN;
	float soundAfterRight = NAN;
	WindowSizes windowed;
	Vesk::PixelSize desktop;
	std::optional<bool> toggleWhenWindowed;
	WindowSizes small;
	bool pausedByStart = false;
	bool resumedByB = false;
	int quitAt = 0;
	const auto rebuiltOptions = [] { return IsShown("Settings Menu") && CountObjectsNamed("Menu Manager Old") == 0; };

	Tour tour;
	tour.Do("read the desktop", [&] { desktop = GetDesktopSize(); });
	tour.WaitFor("the logos", [] { return SceneName() == "Preroll"; });
	gestures.Press(tour, "Start", SDL_CONTROLLER_BUTTON_START);
	tour.WaitFor("the main menu at rest", IsMenuAtRest).Do("read the selection", [&] {
		playStartsSelected = IsSelectedAndHovered("Play Button");
	});
	gestures.DownToNamed(tour, "Options Button");
	gestures.Press(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.WaitFor("the options", [] { return IsShown("Settings Menu"); }).Do("read the selection", [&] {
		soundStartsSelected = IsSelectedAndHovered("Sound Slider");
	});
	gestures.Hold(tour, "Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT);
	tour.Idle(12);
	gestures.LetGo(tour, "Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT);
	tour.Idle(2).Do("read the volume", [&] { soundAfterLeft = AudioManager::GetVolume(SoundCategory::Sound); });
	gestures.Hold(tour, "Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
	tour.Idle(6);
	gestures.LetGo(tour, "Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
	tour.Idle(2).Do("read the volume", [&] { soundAfterRight = AudioManager::GetVolume(SoundCategory::Sound); });

	gestures.DownToNamed(tour, "Fullscreen Toggle");
	gestures.Press(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.WaitFor("the options rebuilt in a window", [&] { return rebuiltOptions() && !MeasureWindowSizes().AreAll(desktop); })
		.Do("read the window", [&] {
			windowed = MeasureWindowSizes();
			toggleWhenWindowed = ToggleShowsOn();
		});
	gestures.DownTo(tour, "the list's header", [] { return FindShownElement<Button>("Resolution Dropdown").StaticCast<UiElement>(); });
	gestures.Press(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.WaitFor("the list open", [] { return IsShown("854x480"); });
	gestures.DownToNamed(tour, "854x480");
	gestures.Press(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.WaitFor("the options rebuilt in a small window", [&] { return rebuiltOptions() && MeasureWindowSizes().AreAll({ 854, 480 }); })
		.Do("read the window", [&] { small = MeasureWindowSizes(); });

	gestures.Press(tour, "B", SDL_CONTROLLER_BUTTON_B);
	tour.WaitFor("the main menu with Play selected", [] { return IsSelectedAndHovered("Play Button"); });
	gestures.Press(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.WaitFor("the hub", [] { return IntoTheGame::IsPlaying("Hub"); }, 300);
	gestures.Press(tour, "Start", SDL_CONTROLLER_BUTTON_START);
	tour.WaitFor("the pause menu", [&] { return pausedByStart = IsShown("Pause Menu") && IsGamePaused(); });
	gestures.Press(tour, "B", SDL_CONTROLLER_BUTTON_B);
	tour.WaitFor("the game running", [&] { return resumedByB = !IsShown("Pause Menu") && !IsGamePaused(); });
	gestures.Press(tour, "Start", SDL_CONTROLLER_BUTTON_START);
	tour.WaitFor("the pause menu", [] { return IsShown("Pause Menu"); });
	gestures.DownTo(tour, "Quit", [] { return FindShownButton("Quit").StaticCast<UiElement>(); });
	gestures.Hold(tour, "A", SDL_CONTROLLER_BUTTON_A);
	gestures.LetGo(tour, "A", SDL_CONTROLLER_BUTTON_A);
	tour.Do("note the quit", [&] { quitAt = tour.GetMeeting(); }).ThenTheGameEnds();

	const GameRunResult run = RunMenuTour(tour, TARNWICK_DATA_DIR);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_TRUE(tour.IsFinished()) << "the game ended before the tour";
	EXPECT_TRUE(playStartsSelected) << "Play does not start selected and hovered with a pad";
	EXPECT_TRUE(soundStartsSelected) << "the sound slider does not start selected and hovered with a pad";
	// 14 frames of Left at 0.75 a second, then 8 of Right, give or take the frames of the hand-over.
	EXPECT_LT(soundAfterLeft, 0.8f);
	EXPECT_GT(soundAfterLeft, 0.4f);
	EXPECT_GT(soundAfterRight, soundAfterLeft + 0.05f);
	EXPECT_FALSE(windowed.AreAll(desktop)) << windowed;
	EXPECT_EQ(windowed.client, windowed.backBuffer) << windowed;
	EXPECT_EQ(windowed.client, windowed.render) << windowed;
	EXPECT_EQ(toggleWhenWindowed, false);
	EXPECT_TRUE(small.AreAll({ 854, 480 })) << small;
	EXPECT_TRUE(pausedByStart);
	EXPECT_TRUE(resumedByB);
	EXPECT_GE(tour.GetMeeting() - quitAt, ourFadeMeetings - 1) << "Quit in the pause menu ended the game before its fade";
	EXPECT_LE(tour.GetMeeting() - quitAt, ourFadeMeetings + ourFadeSlackMeetings);
}
