/*
 * Builds a drop-down list out of buttons: a header that opens and closes it, and a parent object
 * whose children are the options. An option's index is its child index there, so nothing else may
 * be put under that parent. The calls have an order: Awake creates the template and the parent,
 * SetHeaderButton gives the header, and AddOption then copies the template as it stands at that
 * moment. A click on the header runs ToggleOpen; a click on an option runs Select, which writes
 * its label into the header and raises the changed event, and Close.
 */
#include "Game/Game/Components/User Interface/Dropdown.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Platform/System/Assert.h"

#include <cstdint>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const Vector2f ourOptionSize{ 200.0f, 30.0f };
	// Left-aligned labels start 20 pixels inside the option's left edge.
	const Vector3f ourLabelPosition{ -80.0f, 0.0f, 0.0f };
	// In front of the list's background.
	const Vector3f ourOptionPartPosition{ 0.0f, 0.0f, -1.0f };
	// Indexed by button state: the tint darkens from normal to hovered to pressed.
	const CommonUtilities::Color ourOptionColors[] = { { 0.0f, 0.0f, 0.0f, 0.1f }, { 0.0f, 0.0f, 0.0f, 0.3f },
		{ 0.0f, 0.0f, 0.0f, 0.5f } };
	const CommonUtilities::Color ourBackgroundColor(0.2f, 0.2f, 0.2f, 1.0f);

	Ptr<GameObject> CreateChild(const std::string& aName, const Vector3f& aPosition, const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, aPosition, {});
		child->GetTransform()->SetParent(aParent);
		return child;
	}

	Ptr<GameObject> OwnerOf(const Ptr<Transform>& aTransform)
	{
		Ptr<Transform> transform = aTransform;
		return transform->GetGameObject();
	}

	Vector2f SizeOf(const Ptr<Button>& aButton)
	{
		return aButton->GetMax() - aButton->GetMin();
	}
}

void Dropdown::Awake()
{
	// The header and the options are buttons of their own and take the input instead.
	SetInteractable(false);
	CreateOptionTemplate();
	CreateOptionsParent();
	myIsOpen = false;
	OwnerOf(myOptionsParent)->SetActive(false);
}

// The options parent hangs from the header's lower edge.
void Dropdown::SetHeaderButton(const Ptr<Button>& aButton)
{
	myHeaderButton = aButton;
	myHeaderButton->GetOnReleaseEvent().Subscribe(this, &Dropdown::ToggleOpen);
	const float pivotY = myHeaderButton->GetImage()->GetPivot().y;
	// The pivot's share of the height lies below the header's origin: a header 40 high with a
	// pivot of 0.5 puts the parent at -20. The header needs its image and its size before this
	// call.
	myOptionsParent->SetLocalPosition({ 0.0f, -SizeOf(myHeaderButton).y * pivotY, 0.0f });
}

Ptr<Button> Dropdown::GetHeaderButton() const
{
	return myHeaderButton;
}

Ptr<GameObject> Dropdown::AddOption(const std::string& aLabel)
{
	// Taken before the child is created, so it is the new option's own index.
	const int index = GetOptionCount();
	Ptr<GameObject> option = CreateChild(aLabel, {}, myOptionsParent);
	Ptr<Button> button = option->AddComponent<Button>();
	button->SetImage(CreateChild("Image", {}, option->GetTransform())->AddComponent<Image>());
	button->SetText(CreateChild("Text", {}, option->GetTransform())->AddComponent<Text>());
	// The index is bound now, so options must keep their order once added.
	button->GetOnReleaseEvent().Subscribe(this, &Dropdown::Select, index, true);
	button->GetOnReleaseEvent().Subscribe(this, &Dropdown::Close);
	CopyTemplate(button);
	// The template gives the font but not the text, and Select below reads the label back from
	// here.
	button->GetText()->SetText(aLabel);
	PlaceOption(index, option->GetTransform());
	LinkOptionNavigation(index, button);
	if (index == 0)
	{
		// The header shows the first option from the start, without raising the changed event.
		Select(0, false);
	}
	const float lastY = option->GetTransform()->GetLocalPosition().y;
	// Reaches from the parent's origin to one spacing below the last option. With a height of 30
	// and a spacing of 5, one option at y = -20 gives 15 + 20 + 5 = 40, and a second at -55 gives
	// 75.
	myOptionsBackground->SetSize({ SizeOf(myHeaderButton).x, GetOptionHeight() * 0.5f - lastY + myOptionSpacing });
	return option;
}

// While the list is open, Down from the header enters it.
void Dropdown::ToggleOpen()
{
	if (myIsOpen)
	{
		Close();
		return;
	}
	myIsOpen = true;
	OwnerOf(myOptionsParent)->SetActive(true);
	if (!myHeaderButton.Expired() && GetOptionCount() > 0)
	{
		// Remembered so that Close can give the header its usual neighbour back.
		myHeaderDownWhenClosed = myHeaderButton->GetDown();
		myHeaderButton->SetDown(GetOption(0)->GetComponent<Button>().StaticCast<UiElement>());
	}
}

void Dropdown::Close()
{
	// Closing a list that is not open must not overwrite the header's Down link with the
	// remembered one.
	if (myIsOpen && !myHeaderButton.Expired())
	{
		// Comes before the options are switched off, or the selection would stay on a hidden
		// button.
		ReturnSelectionToHeader();
		myHeaderButton->SetDown(myHeaderDownWhenClosed);
	}
	myIsOpen = false;
	OwnerOf(myOptionsParent)->SetActive(false);
}

bool Dropdown::IsOpen() const
{
	return myIsOpen;
}

// Choosing the option that is already selected still raises the event when aNotify is true. The
// index has to be that of an existing option.
void Dropdown::Select(const int& anIndex, const bool& aNotify)
{
	mySelectedIndex = anIndex;
	const std::string label = GetOption(anIndex)->GetComponentInChildren<Text>()->GetText();
	myHeaderButton->GetText()->SetText(label);
	if (aNotify)
	{
		myOnValueChanged.Raise();
	}
}

int Dropdown::GetSelectedIndex() const
{
	return mySelectedIndex;
}

Ptr<GameObject> Dropdown::GetOption(const int& anIndex)
{
	CU_ASSERT(anIndex >= 0 && anIndex < GetOptionCount());
	return myOptionsParent->GetChild(anIndex)->GetGameObject();
}

int Dropdown::GetOptionCount() const
{
	return myOptionsParent->GetChildCount();
}

Ptr<Image> Dropdown::GetOptionsBackground() const
{
	return myOptionsBackground;
}

Ptr<GameObject> Dropdown::GetOptionTemplate() const
{
	return myOptionTemplate;
}

// Counts for options added from now on; those already placed stay where they are.
void Dropdown::SetOptionSpacing(const float& aSpacing)
{
	myOptionSpacing = aSpacing;
}

Event<>& Dropdown::GetOnValueChangedEvent()
{
	return myOnValueChanged;
}

// Inactive, so it never draws nor takes input; the prefab restyles it before options are added.
void Dropdown::CreateOptionTemplate()
{
	// Hangs from the dropdown and not from the options parent, where it would be counted as an
	// option.
	myOptionTemplate = CreateChild("Option Template", {}, GetTransform());
	myOptionTemplate->SetActive(false);
	Ptr<Button> button = myOptionTemplate->AddComponent<Button>();
	Ptr<Image> image =
		CreateChild("Option Template Image", ourOptionPartPosition, myOptionTemplate->GetTransform())->AddComponent<Image>();
	Ptr<GameObject> labelObject = CreateChild("Option Template Text", ourOptionPartPosition, myOptionTemplate->GetTransform());
	Ptr<Text> label = labelObject->AddComponent<Text>();
	button->SetImage(image);
	button->SetText(label);
	for (std::uint32_t state = 0; state < 3; ++state)
	{
		button->GetImageStyle(state).color = ourOptionColors[state];
	}
	// The button's size, not the image's, sets the row height that PlaceOption and the background
	// use.
	button->SetSize(ourOptionSize);
	image->SetSize(ourOptionSize);
	image->SetPivot({ 0.5f, 0.5f });
	label->SetPivot({ 0.0f, 0.5f });
	label->SetText("Option Template");
	labelObject->GetTransform()->SetLocalPosition(ourLabelPosition);
}

// The background hangs below the parent's origin and grows with every option.
void Dropdown::CreateOptionsParent()
{
	Ptr<GameObject> parent = CreateChild("Options Parent", {}, GetTransform());
	myOptionsParent = parent->GetTransform();
	myOptionsBackground = parent->AddComponent<Image>();
	myOptionsBackground->SetPivot({ 0.5f, 1.0f });
	myOptionsBackground->SetColor(ourBackgroundColor);
	// Without options an opened list has no background to show; AddOption sets the real size.
	myOptionsBackground->SetSize({});
}

// The option's image takes the template image's size too, so that the state tints show.
void Dropdown::CopyTemplate(Ptr<Button> anOption) const
{
	Ptr<GameObject> templateObject = myOptionTemplate;
	Ptr<Button> templateButton = templateObject->GetComponent<Button>();
	Ptr<Image> templateImage = templateButton->GetImage();
	Ptr<Text> templateLabel = templateButton->GetText();
	Ptr<Image> image = anOption->GetImage();
	Ptr<Text> label = anOption->GetText();

	anOption->SetInteractable(templateButton->IsInteractable());
	image->SetInteractable(templateImage->IsInteractable());
	label->SetInteractable(templateLabel->IsInteractable());
	image->SetEnabled(templateImage->IsEnabled());
	label->SetEnabled(templateLabel->IsEnabled());
	image->SetTexture(templateImage->GetTexture());
	image->SetPivot(templateImage->GetPivot());
	image->SetSize(templateImage->GetNativeSize());
	label->SetFont(templateLabel->GetFontPath(), templateLabel->GetFontSize());
	label->SetPivot(templateLabel->GetPivot());
	for (std::uint32_t state = 0; state < 3; ++state)
	{
		// Assigned through the references the buttons return, so an option has its own copy and
		// restyling the template later does not reach it.
		anOption->GetImageStyle(state) = templateButton->GetImageStyle(state);
		anOption->GetTextStyle(state) = templateButton->GetTextStyle(state);
	}
	anOption->SetSize(SizeOf(templateButton));
	image->GetTransform()->SetLocalPosition(templateImage->GetTransform()->GetLocalPosition());
	label->GetTransform()->SetLocalPosition(templateLabel->GetTransform()->GetLocalPosition());
}

// The first option's top edge is one spacing below the parent; each next one a spacing lower.
void Dropdown::PlaceOption(const int& anIndex, Ptr<Transform> anOption) const
{
	const float height = GetOptionHeight();
	float y = -height * 0.5f - myOptionSpacing;
	if (anIndex > 0)
	{
		Ptr<Transform> parent = myOptionsParent;
		// Measured from the option before it, not from the index: with a height of 30 and a
		// spacing of 5 the centres lie at -20, -55 and -90.
		y = parent->GetChild(anIndex - 1)->GetLocalPosition().y - myOptionSpacing - height;
	}
	anOption->SetLocalPosition({ 0.0f, y, 0.0f });
}

// Up from the first option goes back to the header; there is no wrap at either end.
void Dropdown::LinkOptionNavigation(const int& anIndex, Ptr<Button> anOption)
{
	if (anIndex == 0)
	{
		// The way down from the header is not set here, since it holds only while the list is
		// open; ToggleOpen makes it.
		anOption->SetUp(myHeaderButton.StaticCast<UiElement>());
		return;
	}
	Ptr<Button> previous = GetOption(anIndex - 1)->GetComponent<Button>();
	anOption->SetUp(previous.StaticCast<UiElement>());
	// Until another option is added, the last one has no Down link from here.
	previous->SetDown(anOption.StaticCast<UiElement>());
}

void Dropdown::ReturnSelectionToHeader()
{
	for (int index = 0; index < GetOptionCount(); ++index)
	{
		Ptr<Button> option = GetOption(index)->GetComponent<Button>();
		if (option->IsSelected())
		{
			// Hands the selection from the option to the header, so that keys or pad go on from a
			// visible button.
			option->Select(myHeaderButton.StaticCast<UiElement>());
		}
	}
}

float Dropdown::GetOptionHeight() const
{
	Ptr<GameObject> templateObject = myOptionTemplate;
	// Read from the template, so it is known before the first option exists; resizing the template
	// changes the rows added after that.
	return SizeOf(templateObject->GetComponent<Button>()).y;
}
