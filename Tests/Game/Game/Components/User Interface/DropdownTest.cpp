#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/DropdownPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Vector2f;

namespace
{
	const Vector2f ourHeader{ 320.0f, 300.0f };
	const Vector2f ourAway{ 20.0f, 20.0f };
	const std::vector<std::string> ourLabels = { "854x480", "1280x720", "1920x1080" };
}

// The game's dropdown high in the window with three options, under a button that leads down to it
// as the rows of a menu do.
class DropdownTest : public testing::Test
{
protected:
	DropdownTest()
	{
		myDropdown = GameObjectManager::Instantiate<DropdownPrefab>({ ourHeader.x, ourHeader.y, 0.0f }, {})
						 ->GetComponent<Dropdown>();
		myDropdown->GetOnValueChangedEvent().Add([this] { ++myAnnouncements; });
		for (const std::string& label : ourLabels)
		{
			myDropdown->AddOption(label);
		}
		myAbove = GameObjectManager::CreateGameObject("Above", { ourHeader.x, ourHeader.y + 50.0f, 0.0f }, {})
					  ->AddComponent<Button>();
		myAbove->SetSize({ 100.0f, 30.0f });
		myAbove->SetDown(Header().StaticCast<UiElement>());
		Header()->SetUp(myAbove.StaticCast<UiElement>());
		myWorld.MoveMouse(ourAway);
		myWorld.Step();
	}

	Ptr<Button> Header() { return myDropdown->GetHeaderButton(); }
	Ptr<Button> Option(const int anIndex) { return myDropdown->GetOption(anIndex)->GetComponent<Button>(); }
	std::string HeaderLabel() { return Header()->GetText()->GetText(); }

	Vector2f OptionCenter(const int anIndex)
	{
		const CommonUtilities::Vector3f position = myDropdown->GetOption(anIndex)->GetTransform()->GetWorldPosition();
		return { position.x, position.y };
	}

	void Click(const Vector2f& aPosition)
	{
		myWorld.MoveMouse(aPosition);
		myWorld.Step();
		myWorld.HoldKey(VK_LBUTTON);
		myWorld.Step();
		myWorld.ReleaseKey(VK_LBUTTON);
		myWorld.Step();
		myWorld.MoveMouse(ourAway);
		myWorld.Step();
	}

	// Who holds the selection: "Above", "Header", an option's label, or "" for nobody.
	std::string Selected()
	{
		std::string holder;
		const auto note = [&holder](const bool aSelected, const std::string& aName)
		{
			if (aSelected)
			{
				holder += holder.empty() ? aName : " and " + aName;
			}
		};
		note(myAbove->IsSelected(), "Above");
		note(Header()->IsSelected(), "Header");
		for (int index = 0; index < myDropdown->GetOptionCount(); ++index)
		{
			note(Option(index)->IsSelected(), ourLabels[index]);
		}
		return holder;
	}

	SteppedWorld myWorld{ { .emptyScenes = true } };
	Ptr<Dropdown> myDropdown;
	Ptr<Button> myAbove;
	int myAnnouncements = 0;
};

// Options of 30 pixels with 5 between hang from the header's lower edge, each drawn at its full size
// over the list's background; the first one added is shown on the header without an announcement.
TEST_F(DropdownTest, OptionsHangBelowTheHeaderAndTheFirstIsChosenSilently)
{
	EXPECT_EQ(myDropdown->GetOptionCount(), 3);
	EXPECT_EQ(myDropdown->GetSelectedIndex(), 0);
	EXPECT_EQ(HeaderLabel(), "854x480");
	EXPECT_EQ(myAnnouncements, 0);
	EXPECT_FALSE(myDropdown->IsOpen());

	const float optionsParentY = myDropdown->GetOptionsBackground()->GetTransform()->GetLocalPosition().y;
	EXPECT_FLOAT_EQ(optionsParentY, -17.5f);
	const float expectedY[] = { -20.0f, -55.0f, -90.0f };
	for (int index = 0; index < 3; ++index)
	{
		SCOPED_TRACE(ourLabels[index]);
		EXPECT_FLOAT_EQ(myDropdown->GetOption(index)->GetTransform()->GetLocalPosition().y, expectedY[index]);
		EXPECT_EQ(Option(index)->GetImage()->GetNativeSize(), Vector2f(180.0f, 30.0f));
		EXPECT_EQ(Option(index)->GetMax() - Option(index)->GetMin(), Vector2f(180.0f, 30.0f));
		EXPECT_EQ(Option(index)->GetText()->GetText(), ourLabels[index]);
		EXPECT_EQ(Option(index)->GetText()->GetFontSize(), 16u);
	}
	EXPECT_EQ(myDropdown->GetOptionsBackground()->GetNativeSize(), Vector2f(180.0f, 110.0f));
}

// Closed, only the header's image draws; open, the background and one sprite per option join it, and
// the inactive template never draws.
TEST_F(DropdownTest, TheHeaderOpensAndClosesTheListAndTheTemplateNeverDraws)
{
	const auto optionSprites = []
	{
		int count = 0;
		for (const SpriteCommand& sprite : RenderBuffer::GetSprites())
		{
			count += sprite.mySize == Vector2f(180.0f, 30.0f) ? 1 : 0;
		}
		return count;
	};
	EXPECT_EQ(RenderBuffer::GetSprites().size(), 1u);
	EXPECT_FALSE(myDropdown->GetOptionTemplate()->IsActiveInHierarchy());

	Click(ourHeader);
	EXPECT_TRUE(myDropdown->IsOpen());
	EXPECT_EQ(RenderBuffer::GetSprites().size(), 5u);
	EXPECT_EQ(optionSprites(), 3);
	Click(ourHeader);
	EXPECT_FALSE(myDropdown->IsOpen());
	EXPECT_EQ(RenderBuffer::GetSprites().size(), 1u);
	EXPECT_EQ(myAnnouncements, 0);
	EXPECT_EQ(HeaderLabel(), "854x480");
}

TEST_F(DropdownTest, ReleasingAnOptionChoosesItAnnouncesOnceAndCloses)
{
	for (const int index : { 2, 1, 1 })
	{
		SCOPED_TRACE(ourLabels[index]);
		const int before = myAnnouncements;
		Click(ourHeader);
		ASSERT_TRUE(myDropdown->IsOpen());
		Click(OptionCenter(index));
		EXPECT_FALSE(myDropdown->IsOpen());
		EXPECT_EQ(myDropdown->GetSelectedIndex(), index);
		EXPECT_EQ(HeaderLabel(), ourLabels[index]);
		EXPECT_EQ(myAnnouncements, before + 1);
		// Choosing never reorders the options.
		EXPECT_EQ(myDropdown->GetOption(index)->GetName(), ourLabels[index]);
	}
	// A closed list's options take no clicks.
	Click(OptionCenter(0));
	EXPECT_EQ(myDropdown->GetSelectedIndex(), 1);
}

// With keys or a pad the selection reaches the header from the row above, enters the open list with
// Down, walks it without wrapping, and comes back to the header with the chosen option.
TEST_F(DropdownTest, KeysAndAPadReachTheHeaderAndPickAnOption)
{
	struct Step
	{
		std::vector<CommonUtilities::Key> keys;
		std::string selected;
		bool open;
		int chosen;
	};
	const std::vector<Step> steps = {
		{ { 'S' }, "Header", false, 0 },
		{ { 'S' }, "Header", false, 0 },
		{ { VK_RETURN }, "Header", true, 0 },
		{ { 'W' }, "Above", true, 0 },
		{ { 'S' }, "Header", true, 0 },
		{ { 'S' }, "854x480", true, 0 },
		{ { 'S' }, "1280x720", true, 0 },
		{ { 'S' }, "1920x1080", true, 0 },
		{ { 'S' }, "1920x1080", true, 0 },
		{ { 'W' }, "1280x720", true, 0 },
		{ { VK_RETURN }, "Header", false, 1 },
		{ { 'S' }, "Header", false, 1 },
		{ { VK_RETURN }, "Header", true, 1 },
		{ { 'S' }, "854x480", true, 1 },
		{ { 'W' }, "Header", true, 1 },
		{ { VK_RETURN }, "Header", false, 1 },
	};
	myAbove->SetSelected(true);
	myWorld.Step();
	for (std::size_t index = 0; index < steps.size(); ++index)
	{
		const Step& step = steps[index];
		SCOPED_TRACE(testing::Message() << "step " << index << ", expecting " << step.selected);
		for (const CommonUtilities::Key key : step.keys)
		{
			myWorld.PressKey(key);
		}
		// A press, then the release of Confirm.
		myWorld.Step(2);
		EXPECT_EQ(Selected(), step.selected);
		EXPECT_EQ(myDropdown->IsOpen(), step.open);
		EXPECT_EQ(myDropdown->GetSelectedIndex(), step.chosen);
	}
	EXPECT_EQ(myAnnouncements, 1);
	EXPECT_EQ(HeaderLabel(), "1280x720");
}

// The pad's D-pad and A do the same as the keys.
TEST_F(DropdownTest, APadPicksAnOption)
{
	VirtualPad& pad = myWorld.GetPad();
	const auto press = [&](const SDL_GameControllerButton aButton)
	{
		pad.SetButton(aButton, true);
		myWorld.Step();
		pad.SetButton(aButton, false);
		myWorld.Step();
	};
	Header()->SetSelected(true);
	myWorld.Step();
	for (const SDL_GameControllerButton button : { SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
			 SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A })
	{
		press(button);
	}
	EXPECT_EQ(myDropdown->GetSelectedIndex(), 2);
	EXPECT_EQ(HeaderLabel(), "1920x1080");
	EXPECT_FALSE(myDropdown->IsOpen());
	EXPECT_EQ(Selected(), "Header");
	EXPECT_EQ(myAnnouncements, 1);
}

// Closing the list with the mouse while an option holds the selection hands it back to the header.
TEST_F(DropdownTest, ClosingTheListReturnsTheSelectionToTheHeader)
{
	Header()->SetSelected(true);
	myWorld.Step();
	myWorld.PressKey(VK_RETURN);
	myWorld.Step(2);
	myWorld.PressKey('S');
	myWorld.Step(2);
	ASSERT_EQ(Selected(), "854x480");
	Click(ourHeader);
	EXPECT_FALSE(myDropdown->IsOpen());
	EXPECT_EQ(Selected(), "Header");
	EXPECT_EQ(myAnnouncements, 0);
}
