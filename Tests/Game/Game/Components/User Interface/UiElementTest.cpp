/*
 * Elements are driven by mouse moves, keys and direct calls, and after the steps their state (0
 * normal, 1 hovered, 2 pressed), selection and callback counts are compared. The first test runs a
 * table of input sequences, each in a world of its own, using small functions that build a frame's
 * input and an element that counts its callbacks. The second links four elements as neighbours and
 * follows the selection through key presses in a single world.
 */
#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using CommonUtilities::Key;
using CommonUtilities::Vector2f;

namespace
{
	constexpr Key ourMouse = VK_LBUTTON;
	constexpr Key ourEnter = VK_RETURN;
	const Vector2f ourElementCenter{ 100.0f, 60.0f };
	const Vector2f ourSize{ 40.0f, 20.0f };
	const Vector2f ourInside{ 110.0f, 65.0f };
	const Vector2f ourOutside{ 250.0f, 150.0f };

	// Counts the hooks and the release event, which must agree.
	class CountingElement : public UiElement
	{
	public:
		void Awake() override
		{
			SetInteractable(true);
			// Counted apart from OnRelease, so a release that reaches just one of the two shows as
			// a difference.
			GetOnReleaseEvent().SubscribeLambda([this] { ++myReleaseEvents; });
		}
		void OnPress() override { ++myPresses; }
		void OnRelease() override { ++myReleases; }

		int myPresses = 0;
		int myReleases = 0;
		int myReleaseEvents = 0;
	};

	using Input = std::function<void(SteppedWorld&, CountingElement&)>;

	// What happens before a step, and how the element stands after it.
	struct Frame
	{
		Input input;
		std::uint32_t state;
		// Running totals since the element was made, not the change in this frame, so a 1 stays 1
		// in the frames after a press.
		int presses;
		int releases;
	};

	struct Sequence
	{
		std::string name;
		bool selected;
		Vector2f size;
		std::vector<Frame> frames;
	};

	// A frame without input still needs something callable, as an empty std::function throws when
	// called.
	Input Nothing()
	{
		return [](SteppedWorld&, CountingElement&) {};
	}

	Input MoveTo(const Vector2f& aPosition)
	{
		// Captures a copy, since the input runs long after the argument, often a temporary, is
		// gone.
		return [aPosition](SteppedWorld& aWorld, CountingElement&) { aWorld.MoveMouse(aPosition); };
	}

	Input Hold(const Key aKey)
	{
		return [aKey](SteppedWorld& aWorld, CountingElement&) { aWorld.HoldKey(aKey); };
	}

	Input Let(const Key aKey)
	{
		return [aKey](SteppedWorld& aWorld, CountingElement&) { aWorld.ReleaseKey(aKey); };
	}

	// Both inputs run before the same step, so the element meets them in one frame; this is how a
	// row has the button go down just as the mouse arrives.
	Input Both(const Input& aFirst, const Input& aSecond)
	{
		return [aFirst, aSecond](SteppedWorld& aWorld, CountingElement& anElement)
		{
			aFirst(aWorld, anElement);
			aSecond(aWorld, anElement);
		};
	}

	// Builds a frame that calls the element's member of the same name; the change is made
	// directly, ahead of the step whose outcome is checked.
	Input SetInteractable(const bool anInteractable)
	{
		return [anInteractable](SteppedWorld&, CountingElement& anElement) { anElement.SetInteractable(anInteractable); };
	}

	// Moves the object while the mouse stays still, so a change of state comes from the rectangle
	// alone.
	Input MoveObjectBy(const Vector2f& anOffset)
	{
		return [anOffset](SteppedWorld&, CountingElement& anElement)
		{
			anElement.GetTransform()->Translate({ anOffset.x, anOffset.y, 0.0f });
		};
	}

	SteppedWorldOptions Options()
	{
		return { .windowSize = { 320, 180 }, .emptyScenes = true };
	}

	Ptr<UiElement> AddElement(const std::string& aName, const Vector2f& aPosition)
	{
		Ptr<UiElement> element =
			GameObjectManager::CreateGameObject(aName, { aPosition.x, aPosition.y, 0.0f }, {})->AddComponent<UiElement>();
		element->SetInteractable(true);
		element->SetSize(ourSize);
		return element;
	}
}

// The element at ourElementCenter, 40 x 20 unless a row says otherwise, with the mouse elsewhere until a
// frame moves it; each frame's input reaches the game in its step.
TEST(UiElement, InputSequencesDriveTheThreeStates)
{
	// This corner is (120, 70) and still inside, while (121, 70) is out; the opposite one is (80,
	// 50), with (80, 49) out.
	const Vector2f corner = ourElementCenter + ourSize * 0.5f;
	// A frame lists input, state, presses and releases. In the first row the mouse arrives (1),
	// the button presses (2, one press), stays down without a second press, and is let go (0, one
	// release). The hover returns a step later, so the release passes through a normal frame
	// although the mouse never left.
	const std::vector<Sequence> sequences = {
		{ "a click presses and letting go releases", false, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { Hold(ourMouse), 2, 1, 0 }, { Nothing(), 2, 1, 0 }, { Let(ourMouse), 0, 1, 1 },
				{ Nothing(), 1, 1, 1 } } },
		{ "a button that goes down as the mouse arrives only hovers", false, ourSize,
			{ { Both(MoveTo(ourInside), Hold(ourMouse)), 1, 0, 0 }, { Nothing(), 1, 0, 0 }, { Let(ourMouse), 1, 0, 0 },
				{ Hold(ourMouse), 2, 1, 0 } } },
		{ "leaving unhovers, but a release counts wherever the mouse is", false, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { MoveTo(ourOutside), 0, 0, 0 }, { MoveTo(ourInside), 1, 0, 0 },
				{ Hold(ourMouse), 2, 1, 0 }, { MoveTo(ourOutside), 2, 1, 0 }, { Let(ourMouse), 0, 1, 1 }, { Nothing(), 0, 1, 1 } } },
		{ "a click outside does nothing", false, ourSize,
			{ { Hold(ourMouse), 0, 0, 0 }, { Let(ourMouse), 0, 0, 0 } } },
		{ "Confirm presses a selected element wherever the mouse is", true, ourSize,
			{ { Nothing(), 1, 0, 0 }, { Hold(ourEnter), 2, 1, 0 }, { Let(ourEnter), 0, 1, 1 }, { Nothing(), 1, 1, 1 } } },
		{ "Confirm does not press an element that is not selected", false, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { Hold(ourEnter), 1, 0, 0 } } },
		{ "both ways of pressing must be let go", true, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { Hold(ourMouse), 2, 1, 0 }, { Hold(ourEnter), 2, 1, 0 }, { Let(ourMouse), 2, 1, 0 },
				{ Let(ourEnter), 0, 1, 1 } } },
		{ "the rectangle's edges are inside", false, ourSize,
			{ { MoveTo(corner), 1, 0, 0 }, { MoveTo(corner + Vector2f(1.0f, 0.0f)), 0, 0, 0 },
				{ MoveTo(ourElementCenter - ourSize * 0.5f), 1, 0, 0 }, { MoveTo(ourElementCenter - ourSize * 0.5f - Vector2f(0.0f, 1.0f)), 0, 0, 0 } } },
		{ "a zero-size rectangle is hovered only on its point", false, {},
			{ { MoveTo(ourElementCenter + Vector2f(1.0f, 0.0f)), 0, 0, 0 }, { MoveTo(ourElementCenter), 1, 0, 0 },
				{ MoveTo(ourElementCenter + Vector2f(0.0f, 1.0f)), 0, 0, 0 } } },
		{ "the rectangle follows its object", false, ourSize,
			{ { MoveTo(ourElementCenter + Vector2f(100.0f, 0.0f)), 0, 0, 0 }, { MoveObjectBy({ 100.0f, 0.0f }), 1, 0, 0 } } },
		{ "an element that is not interactable stays normal and ignores clicks", false, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { Both(SetInteractable(false), Hold(ourMouse)), 0, 0, 0 }, { Let(ourMouse), 0, 0, 0 },
				{ SetInteractable(true), 1, 0, 0 } } },
		{ "clearing interactable while pressed drops the press without a release", false, ourSize,
			{ { MoveTo(ourInside), 1, 0, 0 }, { Hold(ourMouse), 2, 1, 0 }, { SetInteractable(false), 0, 1, 0 },
				{ Both(SetInteractable(true), Let(ourMouse)), 1, 1, 0 } } },
	};

	for (const Sequence& sequence : sequences)
	{
		SCOPED_TRACE(sequence.name);
		// A new world and element for each row, so the counts start at zero and the rows do not
		// depend on their order.
		SteppedWorld world(Options());
		world.MoveMouse(ourOutside);
		Ptr<CountingElement> element =
			GameObjectManager::CreateGameObject("Element", { ourElementCenter.x, ourElementCenter.y, 0.0f }, {})->AddComponent<CountingElement>();
		element->SetSize(sequence.size);
		element->SetSelected(sequence.selected);
		// Lets the element take in the starting mouse position and selection before the first
		// frame's input.
		world.Step();
		for (std::size_t index = 0; index < sequence.frames.size(); ++index)
		{
			const Frame& frame = sequence.frames[index];
			frame.input(world, *element.operator->());
			world.Step();
			EXPECT_EQ(element->GetState(), frame.state) << "frame " << index;
			EXPECT_EQ(element->myPresses, frame.presses) << "frame " << index;
			EXPECT_EQ(element->myReleases, frame.releases) << "frame " << index;
			EXPECT_EQ(element->myReleaseEvents, frame.releases) << "frame " << index;
		}
	}
}

// A column Top, Middle, Bottom (updated in that order) with a Side element right of Middle. One key
// press moves the selection one step, whichever way the updates run.
TEST(UiElement, DirectionActionsMoveTheSelectionOneStepAtATime)
{
	SteppedWorld world(Options());
	world.MoveMouse(ourOutside);
	Ptr<UiElement> top = AddElement("Top", { 60.0f, 150.0f });
	Ptr<UiElement> middle = AddElement("Middle", { 60.0f, 100.0f });
	Ptr<UiElement> bottom = AddElement("Bottom", { 60.0f, 50.0f });
	Ptr<UiElement> side = AddElement("Side", { 160.0f, 100.0f });
	top->SetDown(middle);
	// The order is up, down, left, right, with nothing to the left. Links run one way, so the way
	// back is set on each neighbour separately.
	middle->SetNeighbours(top, bottom, {}, side);
	bottom->SetUp(middle);
	side->SetLeft(middle);
	top->SetSelected(true);
	world.Step();

	struct Move
	{
		std::vector<Key> keys;
		Ptr<UiElement> selected;
		const char* why;
	};
	// Each row starts from the selection the previous one left, so adding or moving a row changes
	// what the later ones must expect.
	const std::vector<Move> moves = {
		{ { 'S' }, middle, "Middle, selected earlier in the frame, does not pass it on to Bottom" },
		{ { 'S' }, bottom, "the next press goes on" },
		{ { 'S' }, bottom, "no neighbour below: the selection stays" },
		{ { 'W' }, middle, "Middle was updated before Bottom and reacts only from the next frame" },
		{ {}, middle, "no key, no move" },
		{ { 'D', 'S' }, bottom, "Down comes before Right" },
		{ { 'W' }, middle, "back up" },
		{ { 'D', 'W' }, top, "Up comes before Right" },
		{ { 'S' }, middle, "down again" },
		{ { 'D' }, side, "right" },
		{ { 'A' }, middle, "left" },
	};
	const Ptr<UiElement> all[] = { top, middle, bottom, side };
	for (const Move& move : moves)
	{
		SCOPED_TRACE(move.why);
		for (const Key key : move.keys)
		{
			// The keys of one move go down for the same step, which shows the order between
			// directions: from Middle, D together with S ends at Bottom, not at Side.
			world.PressKey(key);
		}
		world.Step();
		for (Ptr<UiElement> element : all)
		{
			// Compared for all four elements, so a selection held by two of them, or by none,
			// fails as well.
			EXPECT_EQ(element->IsSelected(), element == move.selected) << element->GetGameObject()->GetName();
		}
		// The keys are seen up before the next press.
		world.Step();
	}

	// The holder shows hovered with the mouse elsewhere; the one it left shows normal.
	EXPECT_EQ(middle->GetState(), 1u);
	EXPECT_EQ(side->GetState(), 0u);

	// A neighbour that is gone keeps the selection where it is.
	side->GetGameObject()->Destroy();
	// Gives the destruction a step to take effect. The test does not clear Middle's link to Side,
	// so the D press meets a neighbour that no longer exists.
	world.Step();
	world.PressKey('D');
	world.Step();
	EXPECT_TRUE(middle->IsSelected());
}
