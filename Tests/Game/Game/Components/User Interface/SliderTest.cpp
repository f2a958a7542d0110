/*
 * Drives the slider prefab in a stepped world with simulated mouse and keys, and checks its value,
 * the knob's place and the values it announces. The fixture subscribes to the change event, and
 * its list of announcements is cleared before the part being measured. Mouse and key input is seen
 * by the slider at the next step, so the tests set input, step, then check. A direct SetValue is
 * checked at once, without a step.
 */
#include "SteppedWorld.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Slider.h"
#include "Game/Game/Components/User Interface/SliderPrefab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using CommonUtilities::Vector2f;

namespace
{
	// At this delta one key step is 0.75 / 60 = 0.0125 of the slider's range.
	constexpr float ourDelta = 1.0f / 60.0f;
	// The value a held direction moves in one step.
	constexpr float ourKeyStep = ourDelta * 0.75f;
	const Vector2f ourCenter{ 320.0f, 180.0f };
	// Clear of the slider, whose 230 units around x 320 span 205 to 435, so a mouse here neither
	// hovers nor drags.
	const Vector2f ourAway{ 20.0f, 20.0f };
}

// The game's slider, 230 x 40 with a track of 184, in the middle of the window, heard by the test.
class SliderTest : public testing::Test
{
protected:
	SliderTest()
	{
		mySlider = GameObjectManager::Instantiate<SliderPrefab>({ ourCenter.x, ourCenter.y, 0.0f }, {})
					   ->GetComponent<Slider>();
		mySlider->GetOnValueChangedEvent().SubscribeLambda([this](const float aValue) { myAnnounced.push_back(aValue); });
		myWorld.MoveMouse(ourAway);
	}

	// Looks the knob up by name on each call, so the knob must still exist. The ends of the 184
	// track lie at -92 and 92.
	float KnobOffset()
	{
		Ptr<GameObject> knob = GameObjectManager::Find("Slider Knob");
		return knob->GetTransform()->GetWorldPosition().x - ourCenter.x;
	}

	// Declared ahead of the slider handle, so it is destroyed after it.
	SteppedWorld myWorld{ { .delta = ourDelta, .emptyScenes = true } };
	Ptr<Slider> mySlider;
	std::vector<float> myAnnounced;
};

TEST_F(SliderTest, SetValueClampsPlacesTheKnobAndAnnouncesOnlyWhenAsked)
{
	struct Case
	{
		float value;
		bool notify;
		float stored;
		float knobOffset;
	};
	// The offset is (stored - 0.5) * 184, so 0.25 gives -46. Clamping comes first: 1.7 is stored
	// as 1 and puts the knob at 92.
	const Case cases[] = {
		{ -0.2f, true, 0.0f, -92.0f },
		{ 1.7f, true, 1.0f, 92.0f },
		{ 0.25f, true, 0.25f, -46.0f },
		{ 0.5f, false, 0.5f, 0.0f },
		{ 3.0f, false, 1.0f, 92.0f },
	};
	myWorld.Step();
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "value " << testCase.value << (testCase.notify ? ", notified" : ", silent"));
		myAnnounced.clear();
		mySlider->SetValue(testCase.value, testCase.notify);
		EXPECT_EQ(mySlider->GetValue(), testCase.stored);
		EXPECT_FLOAT_EQ(KnobOffset(), testCase.knobOffset);
		// The announced value is the clamped one: asking for -0.2 announces 0.
		EXPECT_EQ(myAnnounced, testCase.notify ? std::vector<float>{ testCase.stored } : std::vector<float>{});
	}
}

// The knob keeps its place on the track when the slider moves or its track changes.
TEST_F(SliderTest, TheKnobFollowsTheTrackWidthAndStartsAtTheValue)
{
	EXPECT_EQ(mySlider->GetValue(), 1.0f);
	EXPECT_FLOAT_EQ(KnobOffset(), 92.0f);
	// At value 1 the knob sits half a track from the centre, so a width of 100 moves it to 50. The
	// value itself is unchanged, hence no announcement.
	mySlider->SetTrackWidth(100.0f);
	EXPECT_FLOAT_EQ(KnobOffset(), 50.0f);
	EXPECT_TRUE(myAnnounced.empty());
}

// A mouse press on the slider sets the value from the mouse on every frame of the press, wherever the
// mouse goes; a press of Confirm (Enter or pad A) leaves it alone.
TEST_F(SliderTest, OnlyAMousePressDrags)
{
	using Input = std::function<void(SteppedWorld&)>;
	const auto mouseTo = [](const float anX) { return [anX](SteppedWorld& aWorld) { aWorld.MoveMouse({ anX, ourCenter.y }); }; };
	const auto hold = [](const CommonUtilities::Key aKey) { return [aKey](SteppedWorld& aWorld) { aWorld.HoldKey(aKey); }; };
	struct Frame
	{
		Input input;
		float value;
		// A running total since the case began, not the count for this frame alone.
		int announcements;
	};
	struct Case
	{
		std::string name;
		bool selected;
		std::vector<Frame> frames;
	};
	const float right = ourCenter.x + 92.0f;
	const float left = ourCenter.x - 92.0f;
	// The value is the mouse's distance from the left end over 184: left + 46 gives 0.25 and left
	// + 138 gives 0.75. A mouse at right + 40 is 132 from the centre, past the slider's half width
	// of 115, so that press starts outside and moving to the centre later changes nothing.
	const std::vector<Case> cases = {
		{ "the centre gives a half, past the right end gives 1, past the left 0", false,
			{ { mouseTo(ourCenter.x), 0.25f, 0 }, { hold(VK_LBUTTON), 0.5f, 1 }, { mouseTo(right + 150.0f), 1.0f, 2 },
				{ mouseTo(left - 150.0f), 0.0f, 3 }, { mouseTo(left + 46.0f), 0.25f, 4 } } },
		{ "a standing mouse announces every frame", false,
			{ { mouseTo(left + 138.0f), 0.25f, 0 }, { hold(VK_LBUTTON), 0.75f, 1 }, { [](SteppedWorld&) {}, 0.75f, 2 } } },
		{ "Confirm on a selected slider, mouse far off", true,
			{ { [](SteppedWorld&) {}, 0.25f, 0 }, { hold(VK_RETURN), 0.25f, 0 }, { mouseTo(right), 0.25f, 0 } } },
		{ "Confirm with the mouse resting on the track", true,
			{ { mouseTo(left), 0.25f, 0 }, { hold(VK_RETURN), 0.25f, 0 }, { mouseTo(right), 0.25f, 0 } } },
		{ "a click beside the slider does not drag", false,
			{ { mouseTo(right + 40.0f), 0.25f, 0 }, { hold(VK_LBUTTON), 0.25f, 0 }, { mouseTo(ourCenter.x), 0.25f, 0 } } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		// Set silently to a value that the Confirm and outside-click cases must keep. Had Confirm
		// dragged with the mouse at the left end, the value would have dropped to 0.
		mySlider->SetValue(0.25f, false);
		mySlider->SetSelected(testCase.selected);
		myAnnounced.clear();
		myWorld.Step();
		for (std::size_t index = 0; index < testCase.frames.size(); ++index)
		{
			const Frame& frame = testCase.frames[index];
			frame.input(myWorld);
			myWorld.Step();
			EXPECT_NEAR(mySlider->GetValue(), frame.value, 1e-5f) << "frame " << index;
			EXPECT_EQ(static_cast<int>(myAnnounced.size()), frame.announcements) << "frame " << index;
		}
		// Both keys are released whichever one the case held, and the mouse leaves the slider, so
		// no press or hover leaks into the next case. The state must then fall back to 1 if
		// selected, otherwise 0.
		myWorld.ReleaseKey(VK_LBUTTON);
		myWorld.ReleaseKey(VK_RETURN);
		myWorld.MoveMouse(ourAway);
		myWorld.Step(2);
		EXPECT_EQ(mySlider->GetState(), testCase.selected ? 1u : 0u);
	}
}

// Left and Right move a selected slider on real time, so they work in a paused game as the mouse does.
TEST_F(SliderTest, HeldDirectionsMoveASelectedSliderEvenWhilePaused)
{
	struct Case
	{
		std::string name;
		std::vector<CommonUtilities::Key> keys;
		bool paused;
		float start;
		float end;
		int announcements;
	};
	constexpr int frames = 8;
	// Eight steps of 0.0125 add up to 0.1, so Right ends at 0.6 and Left at 0.4. With both held,
	// each step announces twice, 16 in all. The case that stops at 0 starts from 0.025 and arrives
	// after two steps, yet the remaining six still announce.
	const std::vector<Case> cases = {
		{ "Right", { 'D' }, false, 0.5f, 0.5f + frames * ourKeyStep, frames },
		{ "Left", { 'A' }, false, 0.5f, 0.5f - frames * ourKeyStep, frames },
		{ "both: down then up, each announced", { 'A', 'D' }, false, 0.5f, 0.5f, 2 * frames },
		{ "Left stops at 0", { 'A' }, false, 2.0f * ourKeyStep, 0.0f, frames },
		{ "Right while paused", { 'D' }, true, 0.5f, 0.5f + frames * ourKeyStep, frames },
		{ "Left while paused", { 'A' }, true, 0.5f, 0.5f - frames * ourKeyStep, frames },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Vesk::Time::SetTimeScale("Pause", testCase.paused ? 0.0f : 1.0f);
		mySlider->SetSelected(true);
		mySlider->SetValue(testCase.start, false);
		myWorld.Step();
		// Cleared after the settling step, so that only the steps with the keys held are counted.
		myAnnounced.clear();
		for (const CommonUtilities::Key key : testCase.keys)
		{
			myWorld.HoldKey(key);
		}
		myWorld.Step(frames);
		EXPECT_NEAR(mySlider->GetValue(), testCase.end, 1e-5f);
		EXPECT_EQ(static_cast<int>(myAnnounced.size()), testCase.announcements);
		for (const CommonUtilities::Key key : testCase.keys)
		{
			myWorld.ReleaseKey(key);
		}
	}

	// Not selected, the keys do nothing.
	mySlider->SetSelected(false);
	mySlider->SetValue(0.5f, false);
	myAnnounced.clear();
	myWorld.HoldKey('D');
	myWorld.Step(frames);
	EXPECT_EQ(mySlider->GetValue(), 0.5f);
	EXPECT_TRUE(myAnnounced.empty());
}

// The options menu tints the knob per state; a slider without a knob still holds and announces.
TEST_F(SliderTest, TheKnobTakesTheStyleOfTheStateAndIsNotNeeded)
{
	Ptr<Image> knob = GameObjectManager::Find("Slider Knob")->GetComponent<Image>();
	const CommonUtilities::Color colors[] = { { 1.0f, 1.0f, 1.0f, 1.0f }, { 0.7f, 0.9f, 0.9f, 1.0f }, { 0.5f, 0.75f, 0.75f, 1.0f } };
	for (std::uint32_t state = 0; state < 3; ++state)
	{
		mySlider->GetKnobStyle(state).color = colors[state];
	}
	// The states are 0 to 2; an index past them throws.
	EXPECT_THROW(mySlider->GetKnobStyle(3), std::out_of_range);
	const auto expectKnob = [&](const std::uint32_t aState)
	{
		EXPECT_EQ(mySlider->GetState(), aState);
		// Green differs in all three colours (1, 0.9 and 0.75), so this one channel tells which
		// style was applied.
		EXPECT_EQ(knob->GetColor().g, colors[aState].g) << "state " << aState;
	};
	myWorld.Step();
	expectKnob(0);
	myWorld.MoveMouse(ourCenter);
	myWorld.Step();
	expectKnob(1);
	myWorld.HoldKey(VK_LBUTTON);
	myWorld.Step();
	expectKnob(2);
	myWorld.ReleaseKey(VK_LBUTTON);
	myWorld.Step();

	// The step lets the destruction take effect before the value is set. With no knob to place, -1
	// must still clamp to 0 and be announced.
	knob->GetGameObject()->Destroy();
	myWorld.Step();
	myAnnounced.clear();
	mySlider->SetValue(-1.0f, true);
	EXPECT_EQ(mySlider->GetValue(), 0.0f);
	EXPECT_EQ(myAnnounced, std::vector<float>{ 0.0f });
}
