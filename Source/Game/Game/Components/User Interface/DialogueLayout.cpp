/*
 * Scales the dialogue box to the render width. SetParts stores the parts and calls Apply, and the
 * resize subscription calls Apply again later. Apply works from the constants and the current
 * render size, not from the last layout, so repeated resizes do not add up. It uses every part, so
 * all of them must be set before it runs.
 */
#include "Game/Game/Components/User Interface/DialogueLayout.h"

#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <algorithm>

namespace
{
	constexpr float ourTopMargin = 200.0f;
	constexpr float ourFontSize = 16.0f;
	constexpr float ourBoxWidth = 800.0f;
	constexpr float ourBoxHeight = 180.0f;
	constexpr float ourPortraitOffset = 600.0f;
	constexpr float ourPromptHeight = -62.0f;
	constexpr float ourContinueImageRight = 285.0f;
	constexpr float ourContinueTextLeft = 300.0f;

	// A text of no pixels cannot be drawn; a window under 96 wide would ask for one.
	std::uint32_t FontSize(const float& aScale)
	{
		return std::max(1u, static_cast<std::uint32_t>(ourFontSize * aScale));
	}

	template <typename T>
	void Place(Ptr<T> aPart, const float& anX, const float& aY)
	{
		aPart->GetTransform()->SetLocalPosition({ anX, aY, 0.0f });
	}
}

void DialogueLayout::Awake()
{
	myResizeListener.Subscribe([this] { Apply(); });
}

void DialogueLayout::SetParts(const Parts& someParts)
{
	myParts = someParts;
	Apply();
}

void DialogueLayout::Apply()
{
	const Vesk::PixelSize renderSize = Vesk::Engine::GetInstance()->GetRenderSizeFromAnyThread();
	const float width = static_cast<float>(renderSize.width);
	const float height = static_cast<float>(renderSize.height);
	const float scale = GetScale(width);
	// Y grows upwards, so the margin is taken off the height: at 1280 × 720 the scale is 0.833 and
	// the box sits at y = 720 - 166.7 = 553.3.
	GetTransform()->SetWorldPosition({ 0.5f * width, height - ourTopMargin * scale, 1.0f });

	myParts.background->SetScale(scale);
	// The font's new size wraps the shown text again, in the new box.
	myParts.textBox->SetBoxSize({ ourBoxWidth * scale, ourBoxHeight * scale });
	// The size is cut to whole pixels: a scale of 0.833 gives 13.3 and so 13.
	myParts.textBox->SetFontSize(FontSize(scale));
	Place(myParts.leftImage, -ourPortraitOffset * scale, 0.0f);
	myParts.leftImage->SetScale(scale);
	Place(myParts.rightImage, ourPortraitOffset * scale, 0.0f);
	myParts.rightImage->SetScale(scale);
	Place(myParts.continueImage, ourContinueImageRight * scale, ourPromptHeight * scale);
	myParts.continueImage->SetScale(myParts.continueImageScale * scale);
	Place(myParts.continueText, ourContinueTextLeft * scale, ourPromptHeight * scale);
	myParts.continueText->SetFontSize(FontSize(scale));
}

float DialogueLayout::GetScale(const float& aWidth)
{
	// The full size is reached at a width of 1536; 1920 would give 1.25 and is held at 1.
	return std::clamp(1.25f * aWidth / 1920.0f, 0.0f, 1.0f);
}
