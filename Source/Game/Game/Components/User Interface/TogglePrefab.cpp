/*
 * Assembles the tick box from two centred images and a Toggle that switches between them. The
 * images are made first, so that their handles can be given to the toggle.
 */
#include "Game/Game/Components/User Interface/TogglePrefab.h"

#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Toggle.h"

#include <string>

namespace
{
	constexpr float ourActiveScale = 1.1f;
	const CommonUtilities::Color ourPressedColor(0.9f, 0.9f, 0.9f, 1.0f);
	const CommonUtilities::Vector2f ourHitSize{ 40.0f, 40.0f };

	void StyleActiveStates(ImageStyle& aHovered, ImageStyle& aPressed)
	{
		aHovered.scale = ourActiveScale;
		aPressed.scale = ourActiveScale;
		aPressed.color = ourPressedColor;
	}
}

void TogglePrefab::Build()
{
	SetName("Toggle");
	const auto addBox = [this](const std::string& aSprite)
	{
		Ptr<Image> image = AddComponent<Image>();
		image->SetSprite(aSprite);
		image->UpdateSize();
		image->SetPivot({ 0.5f, 0.5f });
		return image;
	};
	Ptr<Image> full = addBox("Sprites/UI_settings_tickboxFull.dds");
	Ptr<Image> empty = addBox("Sprites/UI_settings_tickboxEmpty.dds");
	Ptr<Toggle> toggle = AddComponent<Toggle>();
	toggle->SetOnImage(full);
	toggle->SetOffImage(empty);
	toggle->SetSize(ourHitSize);
	// 1 is the hovered state and 2 the pressed one; state 0 keeps the style from the toggle's
	// Awake. The getters throw for a state without an entry, so Awake must have run by now.
	StyleActiveStates(toggle->GetOnImageStyle(1), toggle->GetOnImageStyle(2));
	StyleActiveStates(toggle->GetOffImageStyle(1), toggle->GetOffImageStyle(2));
}
