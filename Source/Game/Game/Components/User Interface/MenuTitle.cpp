/*
 * Creates a text object centred across the window and returns its text component. Its place
 * follows the window size, but its font size is fixed and does not go through the menu scale.
 */
#include "Game/Game/Components/User Interface/MenuTitle.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"
#include "Game/Game/Components/User Interface/Text.h"

namespace
{
	constexpr unsigned int ourTitleFontSize = 50;
}

Ptr<Text> CreateMenuTitle(GameObject& aMenu, const std::string& aTitle)
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	// Height counts upward, so 0.85 is near the top: (960, 918) at 1920 by 1080.
	const CommonUtilities::Vector3f position(window.x * 0.5f, window.y * 0.85f, 0.0f);
	Ptr<GameObject> title = GameObjectManager::CreateGameObject("Title", position, {});
	title->GetTransform()->SetParent(aMenu.GetTransform());
	Ptr<Text> text = title->AddComponent<Text>();
	text->SetText(aTitle);
	text->SetFont("Fonts/Bremen Regular.ttf", ourTitleFontSize);
	text->SetPivot({ 0.5f, 0.5f });
	return text;
}
