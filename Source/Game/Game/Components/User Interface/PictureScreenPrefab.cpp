/*
 * Builds a screen from a tint, a title and one picture, for a derived prefab that supplies the
 * name, title and sprite. The layout comes from the window resolution at the moment of the call
 * and is not updated here later.
 */
#include "Game/Game/Components/User Interface/PictureScreenPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuTint.h"
#include "Game/Game/Components/User Interface/MenuTitle.h"

#include <algorithm>

// The picture is drawn at half its pixel size on 1080 lines and above, smaller on fewer lines; the
// title keeps its size.
void PictureScreenPrefab::BuildScreen(const std::string& aName, const std::string& aTitle, const std::string& aSprite)
{
	SetName(aName);
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	CreateMenuTint(*this, 0.0f);
	CreateMenuTitle(*this, aTitle);

	// Placed by fractions of the window: at 1920 by 1080 the position is (960, 486).
	Ptr<GameObject> picture = GameObjectManager::CreateGameObject("Image", { width * 0.5f, height * 0.45f, 0.0f }, {});
	picture->GetTransform()->SetParent(GetTransform());
	Ptr<Image> image = picture->AddComponent<Image>();
	image->SetSprite(aSprite);
	image->UpdateSize();
	// The cap keeps tall windows from enlarging it: 1440 lines give 1 * 0.5 = 0.5, while 720 lines
	// give 0.667 * 0.5, about 0.33.
	image->SetScale(std::min(1.0f, height / 1080.0f) * 0.5f);
}
