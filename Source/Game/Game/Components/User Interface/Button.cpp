/*
 * Keeps an image style and a text style for each state and applies the current state's pair at
 * Start and after each base update.
 */
#include "Game/Game/Components/User Interface/Button.h"

#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"

void Button::Awake()
{
	// The three entries are created here; the getters and ApplyStateStyle use at(), which throws
	// for a missing key, so this must run first.
	for (const uint32_t state : { 0u, 1u, 2u })
	{
		myImageStyles[state] = ImageStyle{ CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, nullptr };
		myTextStyles[state] = TextStyle{ CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f };
	}
	SetInteractable(true);
}

void Button::Start()
{
	ApplyStateStyle();
}

void Button::Update()
{
	UiElement::Update();
	ApplyStateStyle();
}

ImageStyle& Button::GetImageStyle(const uint32_t& aState)
{
	return myImageStyles.at(aState);
}

TextStyle& Button::GetTextStyle(const uint32_t& aState)
{
	return myTextStyles.at(aState);
}

void Button::SetImage(const Ptr<Image>& anImage)
{
	myImage = anImage;
}

void Button::SetText(const Ptr<Text>& aText)
{
	myText = aText;
}

Ptr<Image> Button::GetImage() const
{
	return myImage;
}

Ptr<Text> Button::GetText() const
{
	return myText;
}

void Button::ApplyStateStyle()
{
	// Either part may be missing: the button then restyles just the other.
	if (!myImage.Expired())
	{
		myImage->ApplyStyle(myImageStyles.at(GetState()));
	}
	if (!myText.Expired())
	{
		myText->ApplyStyle(myTextStyles.at(GetState()));
	}
}
