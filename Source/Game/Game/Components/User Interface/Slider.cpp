#include "Game/Game/Components/User Interface/Slider.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <algorithm>

namespace
{
	constexpr int ourLeftMouseButton = 1;
	// A held direction crosses the whole range in 1 / 0.75 seconds.
	constexpr float ourKeySpeed = 0.75f;
	constexpr float ourDefaultTrackWidth = 100.0f;
	const CommonUtilities::Vector2f ourDefaultSize{ 120.0f, 30.0f };
}

void Slider::Awake()
{
	for (const std::uint32_t state : { 0u, 1u, 2u })
	{
		myKnobStyles[state] = ImageStyle{ CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, nullptr };
	}
	myTrackWidth = ourDefaultTrackWidth;
	SetSize(ourDefaultSize);
	SetInteractable(true);
}

void Slider::Start()
{
	SetValue(myValue, false);
	if (!myKnob.Expired())
	{
		myKnob->ApplyStyle(myKnobStyles.at(GetState()));
	}
}

void Slider::Update()
{
	UiElement::Update();
	if (!myKnob.Expired())
	{
		myKnob->ApplyStyle(myKnobStyles.at(GetState()));
	}
	if (GetState() == Hovered && IsSelected())
	{
		MoveWithKeys();
	}
	else if (GetState() == Pressed && myDraggedByMouse)
	{
		Drag();
	}
}

// UiElement presses from state 1 on a mouse click inside the rectangle, otherwise on Confirm.
void Slider::OnPress()
{
	myDraggedByMouse = CommonUtilities::InputHandler::IsKeyPressed(ourLeftMouseButton) && IsMouseInside();
}

void Slider::SetValue(const float& aValue, const bool& aNotify)
{
	myValue = std::clamp(aValue, 0.0f, 1.0f);
	if (!myKnob.Expired())
	{
		const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
		myKnob->GetTransform()->SetWorldPosition({ position.x + (myValue - 0.5f) * myTrackWidth, position.y, position.z });
	}
	if (aNotify)
	{
		myOnValueChanged.Raise(myValue);
	}
}

float Slider::GetValue() const
{
	return myValue;
}

void Slider::SetTrackWidth(const float& aWidth)
{
	myTrackWidth = aWidth;
	SetValue(myValue, false);
}

float Slider::GetTrackWidth() const
{
	return myTrackWidth;
}

void Slider::SetSize(const CommonUtilities::Vector2f& aSize)
{
	UiElement::SetSize(aSize);
	SetValue(myValue, false);
}

void Slider::SetBackground(const Ptr<Image>& anImage)
{
	myBackground = anImage;
}

void Slider::SetKnob(const Ptr<Image>& anImage)
{
	myKnob = anImage;
}

ImageStyle& Slider::GetKnobStyle(const std::uint32_t& aState)
{
	return myKnobStyles.at(aState);
}

Event<float>& Slider::GetOnValueChangedEvent()
{
	return myOnValueChanged;
}

// On the unscaled delta, so that a pad can set the volume in the pause menu, where scaled time stands.
// Both held: first down, then up, each announced.
void Slider::MoveWithKeys()
{
	const float step = Vesk::Time::GetUnscaledDeltaTime() * ourKeySpeed;
	if (CommonUtilities::ActionManager::IsHeld(CommonUtilities::Action::Left))
	{
		SetValue(myValue - step, true);
	}
	if (CommonUtilities::ActionManager::IsHeld(CommonUtilities::Action::Right))
	{
		SetValue(myValue + step, true);
	}
}

// Every frame of the press, whether or not the mouse moved; the mouse beyond an end gives that end.
// A track of no width has no position to drag to.
void Slider::Drag()
{
	if (myTrackWidth <= 0.0f)
	{
		return;
	}
	const CommonUtilities::Vector2f& min = GetMin();
	const CommonUtilities::Vector2f& max = GetMax();
	const float center = min.x + (max.x - min.x) * 0.5f;
	const float half = myTrackWidth * 0.5f;
	const float left = center - half;
	const float right = center + half;
	const float mouse = CommonUtilities::InputHandler::GetMousePosition().x;
	const float clamped = left > mouse ? left : std::min(right, mouse);
	SetValue((clamped - left) / (right - left), true);
}
