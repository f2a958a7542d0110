/*
 * Runs the interaction of a screen element. An update recentres the hit rectangle, lets the
 * selection move on, and then advances the state by at most one step from the mouse, the Confirm
 * action and the selection. Press and Release change the state, call the derived hook and raise
 * the event, in that order.
 */
#include "Game/Game/Components/User Interface/UiElement.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Other/Debugger.h"

namespace
{
	constexpr int ourLeftMouseButton = 1;
}

void UiElement::Update()
{
	// Comes before the interactable test, so the rectangle of a disabled element still follows its
	// object.
	CenterOnObject();
	if (!myInteractable)
	{
		return;
	}
	// Runs before the state is examined, so an element that has just handed its selection on no
	// longer answers Confirm in this update.
	Navigate();
	const bool mouseInside = IsMouseInside();
	switch (myState)
	{
	case Normal:
		// Pressed is reached only by way of Hovered: the update that sees the mouse arrive does
		// not yet look at the button.
		if (mouseInside || mySelected)
		{
			myState = Hovered;
		}
		break;
	case Hovered:
		if (mouseInside && CommonUtilities::InputHandler::IsKeyPressed(ourLeftMouseButton))
		{
			Press();
		}
		else if (mySelected && CommonUtilities::ActionManager::IsPressed(CommonUtilities::Action::Confirm))
		{
			Press();
		}
		else if (!mouseInside && !mySelected)
		{
			myState = Normal;
		}
		break;
	default:
		// The release does not care where the mouse is: both ways of pressing must be let go.
		if (CommonUtilities::InputHandler::IsKeyUp(ourLeftMouseButton)
			&& CommonUtilities::ActionManager::IsUp(CommonUtilities::Action::Confirm))
		{
			Release();
		}
		break;
	}
}

void UiElement::DebugDraw()
{
	Debugger::DrawRectMinMax2D(myMin, myMax, { 1.0f, 1.0f, 1.0f, 0.3f }, true);
}

std::uint32_t UiElement::GetState() const
{
	return myState;
}

bool UiElement::IsInteractable() const
{
	return myInteractable;
}

void UiElement::SetInteractable(const bool& anInteractable)
{
	myInteractable = anInteractable;
	if (!anInteractable)
	{
		// Set directly and not through Release, so a press that is cut short raises no release
		// event.
		myState = Normal;
	}
}

Event<>& UiElement::GetOnReleaseEvent()
{
	return myOnRelease;
}

void UiElement::SetSize(const CommonUtilities::Vector2f& aSize)
{
	// Just the distance between the corners matters here, as CenterOnObject places them: size 40
	// by 40 on an object at (100, 50) gives (80, 30) to (120, 70).
	myMax = myMin + aSize;
	CenterOnObject();
}

const CommonUtilities::Vector2f& UiElement::GetMin() const
{
	return myMin;
}

const CommonUtilities::Vector2f& UiElement::GetMax() const
{
	return myMax;
}

void UiElement::Select(const Ptr<UiElement>& aTarget)
{
	if (aTarget.Expired())
	{
		return;
	}
	Ptr<UiElement> target = aTarget;
	// Cleared before the target is set, so an element that is its own neighbour stays selected.
	mySelected = false;
	target->mySelected = true;
	target->mySelectTime = Vesk::Time::GetTotalTime();
}

void UiElement::SetSelected(const bool& aSelected)
{
	mySelected = aSelected;
}

bool UiElement::IsSelected() const
{
	return mySelected;
}

void UiElement::SetNeighbours(const Ptr<UiElement>& anUp, const Ptr<UiElement>& aDown, const Ptr<UiElement>& aLeft,
	const Ptr<UiElement>& aRight)
{
	myUp = anUp;
	myDown = aDown;
	myLeft = aLeft;
	myRight = aRight;
}

void UiElement::SetUp(const Ptr<UiElement>& anElement)
{
	myUp = anElement;
}

void UiElement::SetDown(const Ptr<UiElement>& anElement)
{
	myDown = anElement;
}

void UiElement::SetLeft(const Ptr<UiElement>& anElement)
{
	myLeft = anElement;
}

void UiElement::SetRight(const Ptr<UiElement>& anElement)
{
	myRight = anElement;
}

const Ptr<UiElement>& UiElement::GetDown() const
{
	return myDown;
}

void UiElement::CenterOnObject()
{
	const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
	const CommonUtilities::Vector2f halfSize = (myMax - myMin) * 0.5f;
	const CommonUtilities::Vector2f center(position.x, position.y);
	myMin = center - halfSize;
	myMax = center + halfSize;
}

// An element selected earlier in this same frame waits for the next one, so one key press moves
// the selection by one step however the elements' updates are ordered.
void UiElement::Navigate()
{
	// The exact comparison relies on the total time standing still during a frame.
	if (!mySelected || mySelectTime == Vesk::Time::GetTotalTime())
	{
		return;
	}
	using CommonUtilities::ActionManager;
	// With several directions pressed at once, the first in the order up, down, left, right wins.
	if (ActionManager::IsPressed(CommonUtilities::Action::Up))
	{
		Select(myUp);
	}
	else if (ActionManager::IsPressed(CommonUtilities::Action::Down))
	{
		Select(myDown);
	}
	else if (ActionManager::IsPressed(CommonUtilities::Action::Left))
	{
		Select(myLeft);
	}
	else if (ActionManager::IsPressed(CommonUtilities::Action::Right))
	{
		Select(myRight);
	}
}

bool UiElement::IsMouseInside() const
{
	const CommonUtilities::Vector2f& mouse = CommonUtilities::InputHandler::GetMousePosition();
	// The edges count as inside, so two elements that share an edge can both be under the mouse.
	return myMin.x <= mouse.x && mouse.x <= myMax.x && myMin.y <= mouse.y && mouse.y <= myMax.y;
}

void UiElement::Press()
{
	myState = Pressed;
	OnPress();
	myOnPress.Raise();
}

void UiElement::Release()
{
	// Back to normal even with the mouse still inside; the next update then makes it hovered
	// again.
	myState = Normal;
	OnRelease();
	myOnRelease.Raise();
}
