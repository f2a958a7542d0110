/*
 * Covers the window with a single image and picks its colour by the name of the current scene, so
 * the same call gives different tints in different scenes. The choice is made once, when the tint
 * is created.
 */
#include "Game/Game/Components/User Interface/MenuTint.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

namespace
{
	const char* TintKey()
	{
		Ptr<Scene>& scene = SceneManager::GetCurrentScene();
		// The expiry test comes first so that the name is not read through a dead handle; without
		// a live scene the game's key is used.
		return !scene.Expired() && scene->GetName() == "Menu" ? "UI/MenuTint" : "UI/GameTint";
	}
}

Ptr<Image> CreateMenuTint(GameObject& aMenu, const float& aDepth)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<GameObject> tint = GameObjectManager::CreateGameObject("Tint", { window.x * 0.5f, window.y * 0.5f, aDepth }, {});
	tint->GetTransform()->SetParent(aMenu.GetTransform());
	Ptr<Image> image = tint->AddComponent<Image>();
	image->SetSize(window);
	image->SetColor(ReadColorFromJson("Json/Data/Game", TintKey()));
	return image;
}
