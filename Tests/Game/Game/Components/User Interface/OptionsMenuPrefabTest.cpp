/*
 * Runs the options menu in a stepped world without a real render loop, and checks its list of
 * sizes, layout, starting values, and use by mouse and by pad. The helpers find the menu's
 * children by name, feed input frame by frame and read back what the audio and window managers
 * hold. A chosen size or full screen is registered with the window manager at once, but the window
 * and engine follow only when the end-of-frame step is played by hand. Tests that check the real
 * window therefore click, apply the change and only then measure.
 */
#include "ColorExpectations.h"
#include "SteppedWorld.h"
#include "WindowEvents.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/DropdownPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"
#include "Game/Game/Components/User Interface/Slider.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/Toggle.h"

#include <SDL_video.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// The default window puts the middle at 640 by 360, which the fixed coordinates in the layout
	// test are counted from.
	SteppedWorldOptions WorldOptions(const Vesk::PixelSize& aWindow = { 1280, 720 })
	{
		return { .windowSize = aWindow, .emptyScenes = true };
	}

	Ptr<GameObject> BuildMenu()
	{
		return GameObjectManager::Instantiate<OptionsMenuPrefab>({}, {}).StaticCast<GameObject>();
	}

	// A missing child is reported by name and comes back as an empty pointer. The check is a
	// non-fatal one because gtest's fatal assertions cannot be used in a function that returns a
	// value.
	Ptr<GameObject> ChildObject(Ptr<GameObject> aMenu, const std::string& aName)
	{
		Ptr<Transform> child = aMenu->GetTransform()->FindChild(aName);
		EXPECT_FALSE(child.Expired()) << aName;
		return child.Expired() ? Ptr<GameObject>() : child->GetGameObject();
	}

	template <typename T>
	Ptr<T> Child(Ptr<GameObject> aMenu, const std::string& aName)
	{
		Ptr<GameObject> child = ChildObject(aMenu, aName);
		// The empty pointer is passed on instead of being followed, so a missing object does not
		// crash inside this helper.
		return child.Expired() ? Ptr<T>() : child->GetComponent<T>();
	}

	std::string LabelOf(Ptr<GameObject> anObject)
	{
		return anObject->GetComponentInChildren<Text>()->GetText();
	}

	std::vector<std::string> OfferedLabels(Ptr<Dropdown> aDropdown)
	{
		std::vector<std::string> labels;
		for (int option = 0; option < aDropdown->GetOptionCount(); ++option)
		{
			labels.push_back(LabelOf(aDropdown->GetOption(option)));
		}
		return labels;
	}

	// Splits a label at its 'x': in "1280x720" the 'x' is at index 4, so the parts are "1280" and
	// "720". The label must have digits on both sides, since std::stoul throws when it finds none.
	Vesk::PixelSize SizeOfLabel(const std::string& aLabel)
	{
		const std::size_t x = aLabel.find('x');
		return { static_cast<uint32_t>(std::stoul(aLabel.substr(0, x))), static_cast<uint32_t>(std::stoul(aLabel.substr(x + 1))) };
	}

	void Click(SteppedWorld& aWorld, const Vector3f& aPosition)
	{
		// The pointer gets a frame over the target before the button goes down, so the element is
		// already hovered when the press arrives.
		aWorld.MoveMouse({ aPosition.x, aPosition.y });
		aWorld.Step();
		aWorld.PressKey(VK_LBUTTON);
		aWorld.Step(2);
	}

	void PressKey(SteppedWorld& aWorld, const CommonUtilities::Key aKey)
	{
		aWorld.PressKey(aKey);
		aWorld.Step(2);
	}

	// The render loop's end of a frame: an asked-for change reaches the window and the engine.
	void ApplyWindowChange()
	{
		WindowManager& manager = *WindowManager::GetInstance();
		// The engine is resized only when the manager reports that it changed the window, while
		// the settled mark is set either way.
		if (manager.Apply())
		{
			Vesk::Engine::GetInstance()->HandleResize(false);
		}
		manager.SetSettled();
	}

	// The window library's window, its client area, the engine's render size and the back buffer
	// drawn into.
	void ExpectWindow(SteppedWorld& aWorld, const Vesk::PixelSize& aSize, const bool& aFullscreen)
	{
		Vesk::Engine& engine = *Vesk::Engine::GetInstance();
		// SDL's desktop full-screen flag is made of several bits and includes the plain
		// full-screen bit, so the whole mask is compared; a test for non-zero would also accept
		// ordinary full screen.
		EXPECT_EQ((SDL_GetWindowFlags(GetGameWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, aFullscreen);
		EXPECT_EQ(GetClientSize(), aSize);
		RECT client{};
		EXPECT_TRUE(GetClientRect(*engine.GetHWND(), &client));
		// A client rectangle starts at 0, 0, so its right and bottom edges are the width and
		// height.
		EXPECT_EQ((Vesk::PixelSize{ static_cast<uint32_t>(client.right), static_cast<uint32_t>(client.bottom) }), aSize);
		EXPECT_EQ(engine.GetRenderSize(), aSize);
		const Platform::Pixels picture = aWorld.Draw();
		EXPECT_EQ((Vesk::PixelSize{ picture.width, picture.height }), aSize);
	}

	Vector3f PositionOf(Ptr<GameObject> anObject)
	{
		return anObject->GetTransform()->GetWorldPosition();
	}
}

// The list offers the desktop size first and then each common size that fits inside it, once; the
// size in force is selected, and a size the list does not offer leaves the desktop entry shown.
TEST(OptionsMenuPrefabTest, OffersTheSizesThatFitTheDesktopAndSelectsTheOneInForce)
{
	struct Case
	{
		Vesk::PixelSize desktop;
		Vesk::PixelSize current;
		std::vector<std::string> offered;
		// Index into the offered labels, also used below to look up the text the header must show.
		int selected;
	};
	// Both dimensions must fit: a desktop of 1024 by 768 drops 1280x720 for its width but keeps
	// 854x480. On 2560 by 1440 the desktop's own size is also a common one and must still appear
	// once, which puts 1920x1080 at index 2. Sizes in force such as 640 by 360 or 1000 by 700 are
	// in no list, so index 0 is expected.
	const Case cases[] = {
		{ { 854, 480 }, { 854, 480 }, { "854x480" }, 0 },
		{ { 800, 600 }, { 640, 360 }, { "800x600" }, 0 },
		{ { 1024, 768 }, { 854, 480 }, { "1024x768", "854x480" }, 1 },
		{ { 1366, 768 }, { 1280, 720 }, { "1366x768", "1280x720", "854x480" }, 1 },
		{ { 1920, 1080 }, { 1920, 1080 }, { "1920x1080", "1280x720", "854x480" }, 0 },
		{ { 1920, 1080 }, { 1280, 720 }, { "1920x1080", "1280x720", "854x480" }, 1 },
		{ { 1920, 1080 }, { 1000, 700 }, { "1920x1080", "1280x720", "854x480" }, 0 },
		{ { 2560, 1440 }, { 1920, 1080 }, { "2560x1440", "2560x1080", "1920x1080", "1280x720", "854x480" }, 2 },
		{ { 3840, 2160 }, { 854, 480 },
			{ "3840x2160", "3440x1440", "2560x1440", "2560x1080", "1920x1080", "1280x720", "854x480" }, 6 },
	};
	SteppedWorld world(WorldOptions());
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.offered.front() + " showing " + std::to_string(testCase.current.width));
		WindowManager::SetWindowedSize(testCase.current.width, testCase.current.height);
		// The selection is worked out from the size in force, so the case is pointless if that
		// size was not taken.
		ASSERT_EQ(WindowManager::GetResolution(), testCase.current);
		Ptr<Dropdown> dropdown = GameObjectManager::Instantiate<DropdownPrefab>({}, {})->GetComponent<Dropdown>();
		int announced = 0;
		// Subscribed before the options are added, so that an announcement made while the list is
		// filled or its entry selected is counted too. None may come, or merely building the list
		// would look like a choice by the player.
		dropdown->GetOnValueChangedEvent().SubscribeLambda([&announced] { ++announced; });

		OptionsMenuPrefab::AddResolutionOptions(testCase.desktop, dropdown);

		EXPECT_EQ(OfferedLabels(dropdown), testCase.offered);
		EXPECT_EQ(dropdown->GetSelectedIndex(), testCase.selected);
		EXPECT_EQ(dropdown->GetHeaderButton()->GetText()->GetText(), testCase.offered[static_cast<std::size_t>(testCase.selected)]);
		EXPECT_EQ(announced, 0);
	}
}

// Rows run 50 pixels apart from 100 above the middle, labels on the left in the dark label colour,
// the controls to their right; the knob's colour follows the slider's state.
TEST(OptionsMenuPrefabTest, LaysTheRowsOutAroundTheMiddleOfTheWindow)
{
	SteppedWorld world(WorldOptions());
	Ptr<GameObject> menu = BuildMenu();
	EXPECT_EQ(menu->GetName(), "Settings Menu");
	EXPECT_EQ(PositionOf(ChildObject(menu, "Tint")), Vector3f(640.0f, 360.0f, 0.0f));
	EXPECT_EQ(PositionOf(ChildObject(menu, "Panel")), Vector3f(640.0f, 360.0f, 0.0f));
	Ptr<Image> panel = Child<Image>(menu, "Panel");
	EXPECT_EQ(panel->GetTexture(), Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture("Sprites/UI_BG_01.dds", true, false));
	const Vesk::PixelSize pixels = panel->GetTexture()->CalculateTextureSize();
	EXPECT_EQ(panel->GetNativeSize(), Vector2f(static_cast<float>(pixels.width), static_cast<float>(pixels.height)));
	EXPECT_EQ(Child<Text>(menu, "Title")->GetText(), "Options");
	// 612 is 85 percent of the window's height of 720, with y counted upwards.
	EXPECT_EQ(PositionOf(ChildObject(menu, "Title")), Vector3f(640.0f, 612.0f, 0.0f));

	const char* labels[] = { "Sound", "Music", "Fullscreen", "Resolution" };
	for (int row = 0; row < 4; ++row)
	{
		SCOPED_TRACE(labels[row]);
		// The first row is at 360 + 100 = 460 and the last at 460 - 150 = 310.
		const float y = 460.0f - 50.0f * static_cast<float>(row);
		Ptr<Text> label = Child<Text>(menu, std::string(labels[row]) + " Text");
		EXPECT_EQ(label->GetText(), labels[row]);
		EXPECT_EQ(label->GetFontSize(), 25u);
		// The pivot is at the left edge, halfway up, so labels of different lengths all start at x
		// 440, which is 200 left of the middle.
		EXPECT_EQ(label->GetPivot(), Vector2f(0.0f, 0.5f));
		EXPECT_EQ(PositionOf(label->GetGameObject()), Vector3f(440.0f, y, 0.0f));
	}
	EXPECT_EQ(PositionOf(ChildObject(menu, "Sound Slider")), Vector3f(750.0f, 460.0f, 0.0f));
	EXPECT_EQ(PositionOf(ChildObject(menu, "Music Slider")), Vector3f(750.0f, 410.0f, 0.0f));
	EXPECT_EQ(PositionOf(ChildObject(menu, "Fullscreen Toggle")), Vector3f(830.0f, 360.0f, 0.0f));
	EXPECT_EQ(PositionOf(ChildObject(menu, "Resolution Dropdown")), Vector3f(755.0f, 310.0f, 0.0f));

	// Indexed by the slider's state number, so the order of the colours matters.
	const Color knob[] = { Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.7f, 0.9f, 0.9f, 1.0f), Color(0.5f, 0.75f, 0.75f, 1.0f) };
	for (const char* name : { "Sound Slider", "Music Slider" })
	{
		SCOPED_TRACE(name);
		Ptr<Slider> slider = Child<Slider>(menu, name);
		for (const std::uint32_t state : { 0u, 1u, 2u })
		{
			ExpectColor(slider->GetKnobStyle(state).color, knob[state]);
		}
	}
}

// The controls show what is in force, and building them, or the frames after, asks for nothing.
TEST(OptionsMenuPrefabTest, ShowsTheSettingsInForceWithoutChangingAny)
{
	struct Case
	{
		float sound;
		float music;
		bool fullscreen;
	};
	for (const Case& testCase : { Case{ 0.3f, 0.8f, false }, Case{ 1.0f, 0.0f, true } })
	{
		SCOPED_TRACE(testCase.fullscreen);
		// The window is one of the common sizes, so in the windowed case the list has an entry for
		// it and the label check below can hold.
		SteppedWorld world(WorldOptions({ 854, 480 }));
		AudioManager::SetVolume(SoundCategory::Sound, testCase.sound);
		AudioManager::SetVolume(SoundCategory::Music, testCase.music);
		WindowManager::GetInstance()->SetFullscreen(testCase.fullscreen);
		// Read after the settings are made and before the menu is built, so that any later
		// difference comes from the menu. The settled state is remembered instead of assumed,
		// because the full-screen request above may itself have altered it.
		const Vesk::PixelSize resolution = WindowManager::GetResolution();
		const bool settled = WindowManager::GetInstance()->IsSettled();

		Ptr<GameObject> menu = BuildMenu();
		// Several frames pass so that a change asked for late, on an update after building, is
		// caught as well.
		world.Step(3);

		EXPECT_FLOAT_EQ(Child<Slider>(menu, "Sound Slider")->GetValue(), testCase.sound);
		EXPECT_FLOAT_EQ(Child<Slider>(menu, "Music Slider")->GetValue(), testCase.music);
		EXPECT_EQ(Child<Toggle>(menu, "Fullscreen Toggle")->GetValue(), testCase.fullscreen);
		Ptr<Dropdown> dropdown = Child<Dropdown>(menu, "Resolution Dropdown");
		EXPECT_EQ(LabelOf(dropdown->GetOption(dropdown->GetSelectedIndex())), std::to_string(resolution.width) + "x" + std::to_string(resolution.height));
		EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategory::Sound), testCase.sound);
		EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategory::Music), testCase.music);
		EXPECT_EQ(WindowManager::IsFullscreen(), testCase.fullscreen);
		EXPECT_EQ(WindowManager::GetResolution(), resolution);
		EXPECT_EQ(WindowManager::GetInstance()->IsSettled(), settled);
	}
}

// Dragging a slider sets its category's volume while the mouse is held; the toggle switches full
// screen both ways; of the sizes offered, the desktop's gives full screen and every other a window of
// its size, which the window and the engine take on at the end of the frame.
TEST(OptionsMenuPrefabTest, TheMouseChangesTheVolumesAndTheWindowAtOnce)
{
	SteppedWorld world(WorldOptions());
	Ptr<GameObject> menu = BuildMenu();
	world.Step();

	const Vector3f music = PositionOf(ChildObject(menu, "Music Slider"));
	world.MoveMouse({ music.x, music.y });
	world.Step();
	// Held instead of pressed, because the button must stay down across the frames of the drag.
	world.HoldKey(VK_LBUTTON);
	world.Step();
	// The press lands on the slider's centre, hence half volume.
	EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategory::Music), 0.5f);
	// Far enough to the left for the value to reach its lower end, with the button still down.
	world.MoveMouse({ music.x - 300.0f, music.y });
	world.Step();
	EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategory::Music), 0.0f);
	world.ReleaseKey(VK_LBUTTON);
	world.Step();
	EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategory::Sound), 1.0f) << "each slider has its own category";

	const Vesk::PixelSize desktop = WindowManager::GetScreenSize();
	const Vector3f toggle = PositionOf(ChildObject(menu, "Fullscreen Toggle"));
	Click(world, toggle);
	// The manager answers with the new mode straight after the click, before the window itself has
	// been changed.
	EXPECT_TRUE(WindowManager::IsFullscreen());
	ApplyWindowChange();
	ExpectWindow(world, desktop, true);
	Click(world, toggle);
	EXPECT_FALSE(WindowManager::IsFullscreen());
	ApplyWindowChange();
	// Leaving full screen must bring back the windowed size the world began with.
	ExpectWindow(world, { 1280, 720 }, false);

	Ptr<Dropdown> dropdown = Child<Dropdown>(menu, "Resolution Dropdown");
	// With a single entry only the full-screen choice would be tried, never a windowed one.
	ASSERT_GE(dropdown->GetOptionCount(), 2) << "the desktop is at least 854 by 480";
	// Backwards, so the windowed sizes come first and the desktop entry, index 0, ends the test in
	// full screen.
	for (int option = dropdown->GetOptionCount() - 1; option >= 0; --option)
	{
		const std::string label = LabelOf(dropdown->GetOption(option));
		SCOPED_TRACE(label);
		Click(world, PositionOf(dropdown->GetGameObject()));
		// Fatal, because the next click is meant for an option of an open list.
		ASSERT_TRUE(dropdown->IsOpen());
		Click(world, PositionOf(dropdown->GetOption(option)));
		EXPECT_FALSE(dropdown->IsOpen());
		EXPECT_EQ(WindowManager::IsFullscreen(), option == 0);
		EXPECT_EQ(WindowManager::GetResolution(), SizeOfLabel(label));
		EXPECT_EQ(option == 0, SizeOfLabel(label) == desktop);
		ApplyWindowChange();
		ExpectWindow(world, SizeOfLabel(label), option == 0);
	}
}

// With a pad the sound slider starts selected and the rows are walked top to bottom and back
// without wrapping; the walk ends on the list's header, which opens the list, so a size can be
// chosen without a mouse.
TEST(OptionsMenuPrefabTest, APadWalksTheRowsAndChoosesASize)
{
	SteppedWorld world(WorldOptions());
	// Asking for the pad attaches it, and this must happen before the menu is built for the first
	// row to start selected.
	world.GetPad();
	world.Step();
	Ptr<GameObject> menu = BuildMenu();
	world.Step();
	// The dropdown takes part through its header button, as that is the element that gets
	// selected. The casts to the shared base let the different controls sit in one list.
	const std::vector<Ptr<UiElement>> rows = {
		Child<Slider>(menu, "Sound Slider").StaticCast<UiElement>(),
		Child<Slider>(menu, "Music Slider").StaticCast<UiElement>(),
		Child<Toggle>(menu, "Fullscreen Toggle").StaticCast<UiElement>(),
		Child<Dropdown>(menu, "Resolution Dropdown")->GetHeaderButton().StaticCast<UiElement>(),
	};
	// Gives the index of the selected row, or -1 when there is none, and fails if two are selected
	// together.
	const auto selectedRow = [&rows] {
		int selected = -1;
		for (std::size_t row = 0; row < rows.size(); ++row)
		{
			if (rows[row]->IsSelected())
			{
				EXPECT_EQ(selected, -1) << "one row at a time";
				selected = static_cast<int>(row);
			}
		}
		return selected;
	};
	EXPECT_EQ(selectedRow(), 0);
	// The repeated last value is the press at the end of the rows, which must stay put and not
	// wrap.
	for (const int expected : { 1, 2, 3, 3 })
	{
		PressKey(world, 'S');
		EXPECT_EQ(selectedRow(), expected);
	}
	for (const int expected : { 2, 1, 0, 0 })
	{
		PressKey(world, 'W');
		EXPECT_EQ(selectedRow(), expected);
	}

	// The walk up ended on row 0, so three presses lead to the header at row 3.
	for (int step = 0; step < 3; ++step)
	{
		PressKey(world, 'S');
	}
	Ptr<Dropdown> dropdown = Child<Dropdown>(menu, "Resolution Dropdown");
	PressKey(world, VK_RETURN);
	ASSERT_TRUE(dropdown->IsOpen());
	const int last = dropdown->GetOptionCount() - 1;
	// One press more than the last index, so with three options it is pressed three times. That
	// reaches the last one whether the walk starts on the header or on an option, as long as the
	// list does not wrap.
	for (int step = 0; step <= last; ++step)
	{
		PressKey(world, 'S');
	}
	PressKey(world, VK_RETURN);
	EXPECT_FALSE(dropdown->IsOpen());
	EXPECT_EQ(WindowManager::GetResolution(), SizeOfLabel(LabelOf(dropdown->GetOption(last))));
	EXPECT_EQ(selectedRow(), 3) << "the selection is back on the header";
}

// Without a pad nothing starts selected: the menu is used with the mouse.
TEST(OptionsMenuPrefabTest, WithoutAPadNothingStartsSelected)
{
	SteppedWorld world(WorldOptions());
	Ptr<GameObject> menu = BuildMenu();
	// The frame gives a late selection the chance to happen before its absence is checked.
	world.Step();
	EXPECT_FALSE(Child<Slider>(menu, "Sound Slider")->IsSelected());
	EXPECT_FALSE(Child<Dropdown>(menu, "Resolution Dropdown")->GetHeaderButton()->IsSelected());
}
