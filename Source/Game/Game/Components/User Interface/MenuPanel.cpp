/*
 * Creates an image object in the middle of the window under the given menu and returns its image,
 * so that the caller can adjust it.
 */
#include "Game/Game/Components/User Interface/MenuPanel.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"

Ptr<Image> CreateMenuPanel(GameObject& aMenu)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<GameObject> panel = GameObjectManager::CreateGameObject("Panel", { window.x * 0.5f, window.y * 0.5f, 0.0f }, {});
	panel->GetTransform()->SetParent(aMenu.GetTransform());
	Ptr<Image> image = panel->AddComponent<Image>();
	image->SetSprite("Sprites/UI_BG_01.dds");
	// Comes after SetSprite because the size is taken from the texture set there.
	image->UpdateSize();
	return image;
}
