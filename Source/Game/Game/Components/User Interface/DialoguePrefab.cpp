/*
 * Builds the dialogue box as a tree of objects and hands the parts to the two components that run
 * it. The visible parts and the sound hang under "UI Parent", while DialogueLayout and Dialogue
 * sit on the root, so Dialogue can switch the parent off and later on again. The parts are
 * collected in one struct, which has to be complete before it goes to the layout.
 */
#include "Game/Game/Components/User Interface/DialoguePrefab.h"

#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Dialogue.h"
#include "Game/Game/Components/User Interface/DialogueLayout.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <string>

namespace
{
	const std::string ourSheet = "Sprites/UI/ui_spritesheet_2.dds";

	// The confirm button's picture on the sheet, in texture pixels from the top left, and its scale.
	struct PromptIcon
	{
		CommonUtilities::Vector2<int> topLeft;
		CommonUtilities::Vector2<int> bottomRight;
		float scale;
	};

	// The scales bring both icons to one height at a layout scale of 1: 88 × 0.5 and 110 × 0.4 are
	// both 44 pixels.
	constexpr PromptIcon ourPadIcon{ { 1020, 938 }, { 1105, 1026 }, 0.5f };
	constexpr PromptIcon ourKeyIcon{ { 1020, 533 }, { 1200, 643 }, 0.4f };

	Ptr<GameObject> CreateChild(const std::string& aName, const Ptr<GameObject>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, {}, {});
		child->GetTransform()->SetParent(aParent->GetTransform());
		return child;
	}
}

void DialoguePrefab::Build()
{
	SetName("Dialogue");
	const Ptr<GameObject> root = GetTransform()->GetGameObject();
	const Ptr<GameObject> uiParent = CreateChild("UI Parent", root);

	DialogueLayout::Parts parts;
	parts.background = CreateChild("Background", uiParent)->AddComponent<Image>();
	parts.background->SetSprite("Sprites/UI/Dialogue/dialogue_background.dds");
	// The panel's cut-out is 1000 by 220, a little larger than the layout's 800 by 180 text box.
	parts.background->SetTextureRect({ 0, 36 }, { 1000, 256 });
	parts.background->UpdateSize();
	parts.background->SetColor({ 1.0f, 1.0f, 1.0f, 0.9f });

	parts.textBox = CreateChild("Text Box", uiParent)->AddComponent<TextBox>();
	parts.textBox->SetPivot({ 0.5f, 0.5f });
	parts.leftImage = CreateChild("Left Image", uiParent)->AddComponent<Image>();
	// Neither portrait has a sprite yet: Dialogue sets one, with its size, at each line.
	parts.rightImage = CreateChild("Right Image", uiParent)->AddComponent<Image>();

	// Chosen once: a pad plugged in or out during the dialogue leaves the icon as it is.
	const PromptIcon& icon = CommonUtilities::XInputManager::GetConnectedCount() > 0 ? ourPadIcon : ourKeyIcon;
	parts.continueImage = CreateChild("Continue Image", uiParent)->AddComponent<Image>();
	parts.continueImage->SetSprite(ourSheet);
	// The icon is held by its right edge and the label by its left, so the layout's 285 and 300
	// keep 15 scaled pixels between them whichever icon is shown.
	parts.continueImage->SetPivot({ 1.0f, 0.5f });
	parts.continueImage->SetTextureRect(icon.topLeft, icon.bottomRight);
	parts.continueImage->UpdateSize();
	parts.continueImageScale = icon.scale;

	parts.continueText = CreateChild("Continue Text", uiParent)->AddComponent<Text>();
	parts.continueText->SetPivot({ 0.0f, 0.5f });
	parts.continueText->SetText("Continue");

	Ptr<AudioSource> audio = CreateChild("Audio", uiParent)->AddComponent<AudioSource>();
	audio->SetSound("SoundEffects/UI/Dialogue.wav");
	audio->SetLoop(true);
	// Dialogue::Update starts the sound while a line is being typed.
	audio->SetPlayOnStart(false);
	audio->SetSpatialBlend(0.0f);
	audio->SetVolume(1.0f);

	// SetParts lays everything out at once, so this comes after the last part and the icon's scale
	// are set.
	AddComponent<DialogueLayout>()->SetParts(parts);
	AddComponent<Dialogue>()->SetReferences(uiParent, parts.leftImage, parts.rightImage, parts.textBox, parts.continueText,
		parts.continueImage, audio);
}
