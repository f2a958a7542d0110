/*
 * Keeps an on/off value and shows it through two images, one per value. The base element's update
 * settles the interaction state first; ApplyStateStyle then combines that state with the value, so
 * a change made by a release or by SetValue reaches the images at the next styling.
 */
#include "Game/Game/Components/User Interface/Toggle.h"

#include "Game/Game/Components/User Interface/Image.h"

namespace
{
	const CommonUtilities::Vector2f ourDefaultSize{ 40.0f, 40.0f };
}

void Toggle::Awake()
{
	for (const std::uint32_t state : { 0u, 1u, 2u })
	{
		// ApplyStateStyle looks styles up with at(), which throws for a missing key, so the three
		// states are all filled in here.
		myOnImageStyles[state] = ImageStyle{ CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, nullptr };
		myOffImageStyles[state] = ImageStyle{ CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, nullptr };
	}
	SetInteractable(true);
	myValue = true;
	SetSize(ourDefaultSize);
}

void Toggle::Start()
{
	ApplyStateStyle();
}

void Toggle::Update()
{
	UiElement::Update();
	ApplyStateStyle();
}

void Toggle::OnRelease()
{
	// Flipped before the event is raised, so listeners receive the new value.
	myValue = !myValue;
	myOnValueChanged.Raise(myValue);
}

void Toggle::SetValue(const bool& aValue, const bool& aNotify)
{
	myValue = aValue;
	if (aNotify)
	{
		myOnValueChanged.Raise(myValue);
	}
}

bool Toggle::GetValue() const
{
	return myValue;
}

void Toggle::SetOnImage(const Ptr<Image>& anImage)
{
	myOnImage = anImage;
}

void Toggle::SetOffImage(const Ptr<Image>& anImage)
{
	myOffImage = anImage;
}

ImageStyle& Toggle::GetOnImageStyle(const std::uint32_t& aState)
{
	return myOnImageStyles.at(aState);
}

ImageStyle& Toggle::GetOffImageStyle(const std::uint32_t& aState)
{
	return myOffImageStyles.at(aState);
}

Event<bool>& Toggle::GetOnValueChangedEvent()
{
	return myOnValueChanged;
}

void Toggle::ApplyStateStyle()
{
	// An image that was not set or has died is passed over; the toggle still works without it.
	if (!myOnImage.Expired())
	{
		myOnImage->ApplyStyle(myOnImageStyles.at(GetState()));
		myOnImage->SetEnabled(myValue);
	}
	if (!myOffImage.Expired())
	{
		myOffImage->ApplyStyle(myOffImageStyles.at(GetState()));
		myOffImage->SetEnabled(!myValue);
	}
}
