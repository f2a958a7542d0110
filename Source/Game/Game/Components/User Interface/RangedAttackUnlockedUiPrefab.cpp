/*
 * Builds the popup's root with its behaviour and two hidden image children, and lays them out for
 * the window. Layout is separate and static so that the behaviour can call it again after a resize
 * without rebuilding, which keeps the popup's timer and state. Build and Layout share the
 * children's names, \"Tint\" and \"Image\", as the only link between them.
 */
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUi.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

namespace
{
	// Only the child is deactivated; the component is added to it afterwards and returned for
	// further setup.
	Ptr<Image> CreateHiddenImage(const std::string& aName, GameObject& aPopup)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, {}, {});
		child->GetTransform()->SetParent(aPopup.GetTransform());
		child->SetActive(false);
		return child->AddComponent<Image>();
	}

	// Expects the named child and its Image to exist, so Layout can run only after both are
	// created.
	Ptr<Image> ImageOf(Ptr<Transform>& aPopup, const std::string& aName)
	{
		return aPopup->FindChild(aName)->GetGameObject()->GetComponent<Image>();
	}
}

void RangedAttackUnlockedUiPrefab::Build()
{
	SetName("Ranged Attack Unlocked UI");
	GetTransform()->Translate({ 0.0f, 0.0f, -5.0f });
	AddComponent<RangedAttackUnlockedUi>();
	CreateHiddenImage("Tint", *this)->SetColor(ReadColorFromJson("Json/Data/Game", "UI/GameTint"));
	Ptr<Image> picture = CreateHiddenImage("Image", *this);
	picture->SetSprite("Sprites/UI_magic_missile.dds");
	picture->UpdateSize();
	picture->SetPivot({ 0.5f, 0.4f });
	// Last, because it looks up both children and scales the picture whose sprite is set above.
	Layout(GetTransform());
}

void RangedAttackUnlockedUiPrefab::Layout(Ptr<Transform> aPopup)
{
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	Ptr<Image> tint = ImageOf(aPopup, "Tint");
	tint->GetTransform()->SetLocalPosition({ 0.5f * width, 0.5f * height, 0.0f });
	// The tint is stretched to the window, while the picture below keeps its proportions through a
	// single scale.
	tint->SetSize({ width, height });
	Ptr<Image> picture = ImageOf(aPopup, "Image");
	picture->GetTransform()->SetLocalPosition({ 0.5f * width, 0.45f * height, 0.0f });
	// Follows the height without a cap: 720 lines give 0.5, 1080 give 0.75 and 1440 give 1.
	picture->SetScale(height / 1080.0f * 0.75f);
}
