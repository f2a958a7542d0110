#include "Game/Game/Components/User Interface/MenuTint.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

namespace
{
	const char* TintKey()
	{
		Ptr<Scene>& scene = SceneManager::GetCurrentScene();
		return !scene.Expired() && scene->GetName() == "Menu" ? "UI/MenuTint" : "UI/GameTint";
	}
}

Ptr<Image> CreateMenuTint(GameObject& aMenu, const float& aDepth)
{
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	Ptr<GameObject> tint = GameObjectManager::CreateGameObject("Tint", { width * 0.5f, height * 0.5f, aDepth }, {});
	tint->GetTransform()->SetParent(aMenu.GetTransform());
	Ptr<Image> image = tint->AddComponent<Image>();
	image->SetSize({ width, height });
	image->SetColor(ReadColorFromJson("Json/Data/Game", TintKey()));
	return image;
}
