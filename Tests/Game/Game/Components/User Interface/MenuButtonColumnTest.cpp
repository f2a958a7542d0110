/*
 * Builds three-button columns through MenuButtonColumn's two makers, Scaled and Fixed, and checks
 * their layout, their label style and how the selection starts and moves. The tests share
 * BuildColumn, which fills a fresh menu object, and two of them read the result through Selection
 * as one flag per button. A world must exist before a column is built, and where a pad matters it
 * is connected and stepped first.
 */
#include "NearVectors.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuButtonColumn.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const std::vector<std::string> ourLabels = { "First", "Second", "Third" };

	// The buttons stand in the order they were added, so an index here is also the row on screen
	// and the index into the labels.
	struct Column
	{
		Ptr<GameObject> menu;
		std::vector<Ptr<Button>> buttons;
	};

	// The maker is passed as a function pointer so that one helper serves both kinds of column.
	// The builder ends with this call; the tests go on with the menu and buttons alone.
	Column BuildColumn(MenuButtonColumn (*aMake)(GameObject&))
	{
		Column column{ GameObjectManager::CreateGameObject("Menu", {}, {}), {} };
		MenuButtonColumn builder = aMake(*column.menu.Raw());
		for (const std::string& label : ourLabels)
		{
			column.buttons.push_back(builder.Add(label));
		}
		return column;
	}

	// Returns every flag rather than the selected index, so a comparison also fails when two
	// buttons are selected at once or none is.
	std::vector<bool> Selection(const Column& aColumn)
	{
		std::vector<bool> selected;
		for (const Ptr<Button>& button : aColumn.buttons)
		{
			selected.push_back(button->IsSelected());
		}
		return selected;
	}
}

// The scaled column grows with the window's height up to 1080 lines; the pause menu's keeps its
// pixels. Only the scaled column names its buttons after their labels.
TEST(MenuButtonColumnTest, PlacesSizesAndNamesItsButtonsForTheWindow)
{
	struct Case
	{
		const char* column;
		MenuButtonColumn (*make)(GameObject&);
		Vesk::PixelSize window;
		Vector3f first;
		float step;
		Vector2f size;
		bool namedAfterLabels;
	};
	// Scaled starts 50 pixels times the menu scale below the middle, with steps of 60 and heights
	// of 50 scaled alike: at 480 lines the scale is 0.5, so 240 - 25 = 215, 30 and 25. The width
	// stays 220. Fixed starts 100 above the middle at any size: 360 + 100 = 460, 1080 + 100 =
	// 1180.
	const Case cases[] = {
		{ "scaled", &MenuButtonColumn::Scaled, { 1280, 720 }, { 640.0f, 360.0f - 100.0f / 3.0f, 0.0f }, 40.0f, { 220.0f, 100.0f / 3.0f }, true },
		{ "scaled", &MenuButtonColumn::Scaled, { 1920, 1080 }, { 960.0f, 490.0f, 0.0f }, 60.0f, { 220.0f, 50.0f }, true },
		{ "scaled", &MenuButtonColumn::Scaled, { 854, 480 }, { 427.0f, 215.0f, 0.0f }, 30.0f, { 220.0f, 25.0f }, true },
		{ "fixed", &MenuButtonColumn::Fixed, { 1280, 720 }, { 640.0f, 460.0f, 0.0f }, 50.0f, { 220.0f, 40.0f }, false },
		{ "fixed", &MenuButtonColumn::Fixed, { 3840, 2160 }, { 1920.0f, 1180.0f, 0.0f }, 50.0f, { 220.0f, 40.0f }, false },
	};
	// Indexed by button state, 0 to 2; state 1 is the hovered one.
	const Color labelColors[] = { Color(12, 19, 17, 255), Color(255, 255, 255, 255), Color(120, 190, 170, 255) };
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(std::string(testCase.column) + " at " + std::to_string(testCase.window.height));
		SteppedWorld world({ .windowSize = testCase.window, .emptyScenes = true });
		const Column column = BuildColumn(testCase.make);
		for (std::size_t row = 0; row < column.buttons.size(); ++row)
		{
			SCOPED_TRACE(ourLabels[row]);
			Ptr<Button> button = column.buttons[row];
			Ptr<GameObject> object = button->GetGameObject();
			EXPECT_EQ(object->GetTransform()->GetParent(), column.menu->GetTransform());
			EXPECT_EQ(object->GetName(), testCase.namedAfterLabels ? ourLabels[row] + " Button" : "Button");
			// World y grows upwards, so lower rows subtract: the third scaled button at 720 lines
			// is at 326.67 - 80 = 246.67.
			ExpectNear(object->GetTransform()->GetWorldPosition(),
				testCase.first - Vector3f(0.0f, testCase.step * static_cast<float>(row), 0.0f), 1e-3f);
			EXPECT_NEAR(button->GetMax().x - button->GetMin().x, testCase.size.x, 1e-3f);
			EXPECT_NEAR(button->GetMax().y - button->GetMin().y, testCase.size.y, 1e-3f);
			EXPECT_FALSE(button->GetImage()->GetGameObject()->IsActiveInHierarchy()) << "a menu button shows its label only";
			Ptr<Text> label = button->GetText();
			EXPECT_EQ(label->GetText(), ourLabels[row]);
			EXPECT_EQ(label->GetFontPath(), "Fonts/Bremen Regular.ttf");
			EXPECT_EQ(label->GetFontSize(), 30u);
			EXPECT_EQ(label->GetPivot(), Vector2f(0.5f, 0.5f));
			for (std::uint32_t state = 0; state < 3; ++state)
			{
				const Color& color = button->GetTextStyle(state).color;
				EXPECT_EQ(color.r, labelColors[state].r) << state;
				EXPECT_EQ(color.g, labelColors[state].g) << state;
				EXPECT_EQ(color.b, labelColors[state].b) << state;
			}
		}
	}
}

// The mouse needs no selection: only a connected pad finds the first button selected.
TEST(MenuButtonColumnTest, TheFirstButtonStartsSelectedOnlyWithAPad)
{
	for (const bool pad : { false, true })
	{
		SCOPED_TRACE(pad ? "pad" : "no pad");
		SteppedWorld world({ .emptyScenes = true });
		if (pad)
		{
			// Called for its effect: asking for the pad connects it. The step after it comes
			// before the column is built, as the selection is checked right after building.
			world.GetPad();
		}
		world.Step();
		const Column column = BuildColumn(&MenuButtonColumn::Scaled);
		EXPECT_EQ(Selection(column), std::vector<bool>({ pad, false, false }));
		// The selection is there at once, but the state is read only after a further step.
		world.Step();
		EXPECT_EQ(column.buttons[0]->GetState(), pad ? 1u : 0u) << "the selected button shows hovered";
	}
}

// Up and Down walk the column one button per press and stop at both ends instead of wrapping.
TEST(MenuButtonColumnTest, UpAndDownStopAtTheEnds)
{
	SteppedWorld world({ .emptyScenes = true });
	world.GetPad();
	world.Step();
	const Column column = BuildColumn(&MenuButtonColumn::Fixed);
	// Moves the pointer to the window's corner, away from the column, so that only the keys act on
	// the selection.
	world.MoveMouse({ 1.0f, 1.0f });
	world.Step();
	// One running sequence, each row starting from the selection the row before left. The first W
	// and the last press on the top button, and the third S on the bottom one; all three must
	// leave the selection where it is.
	const std::pair<CommonUtilities::Key, std::vector<bool>> presses[] = {
		{ 'W', { true, false, false } },
		{ 'S', { false, true, false } },
		{ 'S', { false, false, true } },
		{ 'S', { false, false, true } },
		{ 'W', { false, true, false } },
		{ 'W', { true, false, false } },
		{ 'W', { true, false, false } },
	};
	for (std::size_t press = 0; press < std::size(presses); ++press)
	{
		world.PressKey(presses[press].first);
		world.Step(2);
		EXPECT_EQ(Selection(column), presses[press].second) << "after press " << press;
	}
}
