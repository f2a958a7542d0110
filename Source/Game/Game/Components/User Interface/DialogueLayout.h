#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

class Image;
class Text;
class TextBox;

// Places and sizes the dialogue box for the render size: one scale, 1.25 × width / 1920 and at most
// 1, for every part, the box centred 200 × scale below the top. A new window size lays it out again,
// keeping what it shows.
class DialogueLayout final : public Component
{
public:
	struct Parts
	{
		Ptr<Image> background;
		Ptr<TextBox> textBox;
		Ptr<Image> leftImage;
		Ptr<Image> rightImage;
		Ptr<Image> continueImage;
		Ptr<Text> continueText;
		// The continue icon's scale at a scale of 1: the pad's and the key's icons differ.
		float continueImageScale = 1.0f;
	};

	void Awake() override;

	// Lays the parts out at once.
	void SetParts(const Parts& someParts);
	void Apply();

	// 1.25 × width / 1920, from 0 to 1.
	static float GetScale(const float& aWidth);

private:
	Parts myParts;
	ResizeSubscription myResizeListener;
};
