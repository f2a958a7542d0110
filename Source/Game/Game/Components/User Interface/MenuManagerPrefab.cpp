#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"

#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuManager.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <algorithm>

using CommonUtilities::Color;

namespace
{
	// Warm stone, light enough for the menu button's dark label at rest and dark enough for its white
	// label under the mouse.
	const Color ourBackground(150, 138, 120, 255);
	// The label's colour when normal, hovered and pressed.
	const Color ourLabelColors[] = { Color(12, 19, 17, 255), Color(255, 255, 255, 255), Color(120, 190, 170, 255) };
	constexpr unsigned int ourLabelFontSize = 30;
	constexpr float ourButtonWidth = 220.0f;
	constexpr float ourButtonHeight = 50.0f;

	// Fits the menu to the window height, within half and full size.
	float MenuScale(const float& aHeight)
	{
		return std::clamp(aHeight / 1080.0f, 0.5f, 1.0f);
	}

	Ptr<GameObject> CreateChild(const std::string& aName, const CommonUtilities::Vector3f& aPosition, const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, aPosition, {});
		child->GetTransform()->SetParent(aParent);
		return child;
	}
}

void MenuManagerPrefab::Build()
{
	SetName("Menu Manager");
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	CreateBackground(width, height);
	AddComponent<MenuManager>();
	CreatePlayButton(width, height);
}

void MenuManagerPrefab::CreateBackground(const float& aWidth, const float& aHeight)
{
	Ptr<Image> background =
		CreateChild("Menu Background", { aWidth * 0.5f, aHeight * 0.5f, 10.0f }, GetTransform())->AddComponent<Image>();
	background->SetColor(ourBackground);
	background->SetPivot({ 0.5f, 0.5f });
	background->SetSize({ aWidth, aHeight });
}

// A menu button draws no image, only its label, whose colour follows the button's state. The first
// button of a column starts selected only when a pad can move the selection.
void MenuManagerPrefab::CreatePlayButton(const float& aWidth, const float& aHeight)
{
	const float scale = MenuScale(aHeight);
	Ptr<GameObject> object = CreateChild("Play Button", { aWidth * 0.5f, aHeight * 0.5f - 50.0f * scale, 0.0f }, GetTransform());
	Ptr<Button> button = object->AddComponent<Button>();
	Ptr<GameObject> imageObject = CreateChild("Button Image", {}, object->GetTransform());
	Ptr<Image> image = imageObject->AddComponent<Image>();
	imageObject->SetActive(false);
	Ptr<Text> label = CreateChild("Button Text", {}, object->GetTransform())->AddComponent<Text>();
	button->SetImage(image);
	button->SetText(label);
	for (const uint32_t state : { 0u, 1u, 2u })
	{
		button->GetTextStyle(state).color = ourLabelColors[state];
	}
	label->SetText("Play");
	label->SetFont("Fonts/Bremen Regular.ttf", ourLabelFontSize);
	label->SetPivot({ 0.5f, 0.5f });
	button->SetSize({ ourButtonWidth, ourButtonHeight * scale });
	button->SetSelected(CommonUtilities::XInputManager::GetConnectedCount() >= 1);
	button->GetOnReleaseEvent().Subscribe(GetComponent<MenuManager>(), &MenuManager::OnPlay);
}
