/*
 * A toggle prefab is clicked, confirmed and set from code, and its value, its two images and the
 * values it announced are compared after the steps. The fixture builds the object, subscribes to
 * its event and parks the mouse away from it, so a test starts from the normal state with nothing
 * recorded.
 */
#include "SteppedWorld.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Toggle.h"
#include "Game/Game/Components/User Interface/TogglePrefab.h"

#include <gtest/gtest.h>

#include <vector>

using CommonUtilities::Vector2f;

namespace
{
	const Vector2f ourCenter{ 320.0f, 180.0f };
	const Vector2f ourAway{ 20.0f, 20.0f };
}

// The game's tick box in the middle of the window, heard by the test.
class ToggleTest : public testing::Test
{
protected:
	ToggleTest()
	{
		Ptr<TogglePrefab> object = GameObjectManager::Instantiate<TogglePrefab>({ ourCenter.x, ourCenter.y, 0.0f }, {});
		myToggle = object->GetComponent<Toggle>();
		const std::vector<Ptr<Image>> images = object->GetComponents<Image>();
		// The images are told apart by their order alone: the first shows for true, the second for
		// false. at() throws if one is missing.
		myFull = images.at(0);
		myEmpty = images.at(1);
		myToggle->GetOnValueChangedEvent().SubscribeLambda([this](const bool aValue) { myAnnounced.push_back(aValue); });
		myWorld.MoveMouse(ourAway);
		myWorld.Step();
	}

	void Click()
	{
		// The hover needs a step of its own, because a button that goes down in the step in which
		// the mouse arrives does not press. The value flips with the release, in the last step.
		myWorld.MoveMouse(ourCenter);
		myWorld.Step();
		myWorld.HoldKey(VK_LBUTTON);
		myWorld.Step();
		myWorld.ReleaseKey(VK_LBUTTON);
		myWorld.Step();
	}

	// Exactly one of the two boxes shows, the one of the value.
	void ExpectShows(const bool aValue)
	{
		EXPECT_EQ(myToggle->GetValue(), aValue);
		EXPECT_EQ(myFull->IsEnabled(), aValue);
		EXPECT_EQ(myEmpty->IsEnabled(), !aValue);
	}

	// Declared first, so the world exists before the constructor creates the object in it and
	// outlives the pointers below.
	SteppedWorld myWorld{ { .emptyScenes = true } };
	Ptr<Toggle> myToggle;
	Ptr<Image> myFull;
	Ptr<Image> myEmpty;
	std::vector<bool> myAnnounced;
};

TEST_F(ToggleTest, ANewToggleIsOnAndEachReleaseFlipsItAndAnnouncesOnce)
{
	ExpectShows(true);
	Click();
	ExpectShows(false);
	EXPECT_EQ(myAnnounced, std::vector<bool>{ false });
	Click();
	ExpectShows(true);
	EXPECT_EQ(myAnnounced, (std::vector<bool>{ false, true }));

	// Confirm works the same on a selected toggle.
	myWorld.MoveMouse(ourAway);
	myToggle->SetSelected(true);
	myWorld.Step();
	myWorld.PressKey(VK_RETURN);
	// One step sees the key down and the next sees it up; the flip comes with the release.
	myWorld.Step(2);
	ExpectShows(false);
	EXPECT_EQ(myAnnounced, (std::vector<bool>{ false, true, false }));
}

TEST_F(ToggleTest, SetValueChangesThePictureAndAnnouncesOnlyWhenAsked)
{
	myToggle->SetValue(false, false);
	myWorld.Step();
	ExpectShows(false);
	EXPECT_TRUE(myAnnounced.empty());
	myToggle->SetValue(true, true);
	myWorld.Step();
	ExpectShows(true);
	EXPECT_EQ(myAnnounced, std::vector<bool>{ true });
}

// The box grows by a tenth under the mouse and while held, and greys a little while held.
TEST_F(ToggleTest, TheBoxGrowsWhenHoveredAndPressed)
{
	const Vector2f native = myFull->GetNativeSize();
	// With a native width of zero the scaled comparisons below would hold whatever the scale.
	ASSERT_GT(native.x, 0.0f);
	const auto expectLook = [&](const std::uint32_t aState, const float aScale, const float aGrey)
	{
		EXPECT_EQ(myToggle->GetState(), aState);
		EXPECT_FLOAT_EQ(myFull->GetDrawnSize().x, native.x * aScale) << "state " << aState;
		EXPECT_FLOAT_EQ(myFull->GetColor().r, aGrey) << "state " << aState;
	};
	expectLook(0, 1.0f, 1.0f);
	myWorld.MoveMouse(ourCenter);
	myWorld.Step();
	expectLook(1, 1.1f, 1.0f);
	myWorld.HoldKey(VK_LBUTTON);
	myWorld.Step();
	expectLook(2, 1.1f, 0.9f);
	// The hidden image is scaled as well, not just the one that shows while the value is true.
	EXPECT_FLOAT_EQ(myEmpty->GetDrawnSize().x, myEmpty->GetNativeSize().x * 1.1f);
}
