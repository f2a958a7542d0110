/*
 * Assembles the dropdown in two stages: first a header button made of an image and a text, then a
 * Dropdown component bound to that header. The component supplies its own option template, which
 * is styled here last. Options are copied from that template, so the size, font and pivot set on
 * it reach the options added after Build.
 */
#include "Game/Game/Components/User Interface/DropdownPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <cstdint>
#include <string>

using CommonUtilities::Color;

namespace
{
	const char* const ourFont = "Fonts/Bremen Regular.ttf";
	constexpr std::uint32_t ourLabelFontSize = 16;
	constexpr float ourOptionSpacing = 5.0f;
	const CommonUtilities::Vector2f ourHeaderSize{ 180.0f, 35.0f };
	// As wide as the list, so that the options' tints stay on it.
	const CommonUtilities::Vector2f ourListOptionSize{ 180.0f, 30.0f };
	// The label's colour when normal, hovered and pressed, as on the menu buttons.
	const Color ourLabelColors[] = { Color(12, 19, 17, 255), Color(255, 255, 255, 255), Color(120, 190, 170, 255) };
	const Color ourHeaderColor(0.0f, 0.0f, 0.0f, 0.4f);
	const Color ourListColor(132, 164, 152, 255);

	template <typename T>
	Ptr<T> CreatePart(const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> part = GameObjectManager::CreateGameObject("Image", {}, {});
		part->GetTransform()->SetParent(aParent);
		return part->AddComponent<T>();
	}
}

void DropdownPrefab::Build()
{
	SetName("Dropdown");
	Ptr<Button> header = AddComponent<Button>();
	Ptr<Image> image = CreatePart<Image>(GetTransform());
	Ptr<Text> label = CreatePart<Text>(GetTransform());
	header->SetImage(image);
	header->SetText(label);
	// The states run 0 normal, 1 hovered, 2 pressed, in the order of ourLabelColors. The
	// background gets one colour for all three, so only the label reacts.
	for (std::uint32_t state = 0; state < 3; ++state)
	{
		header->GetTextStyle(state).color = ourLabelColors[state];
		header->GetImageStyle(state).color = ourHeaderColor;
	}
	label->SetFont(ourFont, ourLabelFontSize);
	label->SetPivot({ 0.5f, 0.5f });
	// Two sizes are set because the image's size is what is drawn and the button's is its hit
	// rectangle. Change them together, here and on the template, or clicks stop matching the
	// picture.
	image->SetSize(ourHeaderSize);
	header->SetSize(ourHeaderSize);

	Ptr<Dropdown> dropdown = AddComponent<Dropdown>();
	dropdown->SetHeaderButton(header);
	Ptr<Button> optionTemplate = dropdown->GetOptionTemplate()->GetComponent<Button>();
	optionTemplate->SetSize(ourListOptionSize);
	optionTemplate->GetImage()->SetSize(ourListOptionSize);
	Ptr<Text> templateLabel = optionTemplate->GetText();
	templateLabel->SetFont(ourFont, ourLabelFontSize);
	templateLabel->SetPivot({ 0.5f, 0.5f });
	templateLabel->GetTransform()->SetLocalPosition({});
	dropdown->SetOptionSpacing(ourOptionSpacing);
	dropdown->GetOptionsBackground()->SetColor(ourListColor);
}
