#include "Game/Game/Components/User Interface/MenuButtonPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"

using CommonUtilities::Color;

namespace
{
	// Dark at rest, white under the mouse or the pad's selection, teal while held down.
	const Color ourLabelColors[] = { Color(12, 19, 17, 255), Color(255, 255, 255, 255), Color(120, 190, 170, 255) };
	constexpr unsigned int ourFontSize = 20;

	Ptr<GameObject> CreateChild(const std::string& aName, GameObject& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, {}, {});
		child->GetTransform()->SetParent(aParent.GetTransform());
		return child;
	}
}

// The button keeps an image, as every button does, but a menu button shows only its label.
void MenuButtonPrefab::Build()
{
	SetName("Button");
	Ptr<Button> button = AddComponent<Button>();
	Ptr<GameObject> imageObject = CreateChild("Button Image", *this);
	Ptr<Image> image = imageObject->AddComponent<Image>();
	Ptr<Text> label = CreateChild("Button Text", *this)->AddComponent<Text>();
	imageObject->SetActive(false);
	button->SetImage(image);
	button->SetText(label);
	for (const uint32_t state : { 0u, 1u, 2u })
	{
		button->GetTextStyle(state).color = ourLabelColors[state];
	}
	label->SetFont("Fonts/Bremen Regular.ttf", ourFontSize);
	label->SetPivot({ 0.5f, 0.5f });
}
