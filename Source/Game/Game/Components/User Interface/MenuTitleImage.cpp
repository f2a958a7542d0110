/*
 * Creates the title picture centred across the window at 70 percent of its height and returns its
 * image.
 */
#include "Game/Game/Components/User Interface/MenuTitleImage.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"

Ptr<Image> CreateMenuTitleImage(GameObject& aMenu)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<GameObject> title = GameObjectManager::CreateGameObject("Title", { window.x * 0.5f, window.y * 0.7f, 0.0f }, {});
	title->GetTransform()->SetParent(aMenu.GetTransform());
	Ptr<Image> image = title->AddComponent<Image>();
	image->SetSprite("Sprites/UI_Title.dds");
	image->UpdateSize();
	// Applied on top of the texture's own size: the factor is 0.5 from 1080 lines upward and 0.25
	// at 540 lines or fewer.
	image->SetScale(0.5f * MenuScale(window.y));
	return image;
}
