/*
 * Builds the fade object: a ScreenFade and an Image sized to the window, on one object.
 */
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/Image.h"

void ScreenFadePrefab::Build()
{
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	SetName("Screen Fade");
	// Goes with the centred pivot below: at 1920 by 1080 the image sits at (960, 540) and reaches
	// 960 and 540 pixels to either side.
	GetTransform()->SetWorldPosition({ 0.5f * width, 0.5f * height, -10.0f });
	AddComponent<ScreenFade>();
	Ptr<Image> image = AddComponent<Image>();
	image->SetSize({ width, height });
	image->SetPivot({ 0.5f, 0.5f });
}
