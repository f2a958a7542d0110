#include "Game/Game/Components/User Interface/MenuTitle.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"
#include "Game/Game/Components/User Interface/Text.h"

namespace
{
	constexpr unsigned int ourTitleFontSize = 50;

	Ptr<GameObject> CreateTitleObject(GameObject& aMenu, const CommonUtilities::Vector2f& aPosition)
	{
		Ptr<GameObject> title = GameObjectManager::CreateGameObject("Title", { aPosition.x, aPosition.y, 0.0f }, {});
		title->GetTransform()->SetParent(aMenu.GetTransform());
		return title;
	}
}

Ptr<Image> CreateMenuTitle(GameObject& aMenu)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<Image> image = CreateTitleObject(aMenu, { window.x * 0.5f, window.y * 0.7f })->AddComponent<Image>();
	image->SetSprite("Sprites/UI_Title.dds");
	image->UpdateSize();
	image->SetScale(0.5f * MenuScale(window.y));
	return image;
}

Ptr<Text> CreateMenuTitle(GameObject& aMenu, const std::string& aTitle)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<Text> text = CreateTitleObject(aMenu, { window.x * 0.5f, window.y * 0.85f })->AddComponent<Text>();
	text->SetText(aTitle);
	text->SetFont("Fonts/Bremen Regular.ttf", ourTitleFontSize);
	text->SetPivot({ 0.5f, 0.5f });
	return text;
}
