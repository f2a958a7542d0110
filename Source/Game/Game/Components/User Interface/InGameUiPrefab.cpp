/*
 * Builds the fixed part of the display, the coin and its amount, and hands both to the manager,
 * which colours and updates them. Scale and margin follow the same formulas as the manager's
 * icons, so the coin lines up with the first heart; change them in both places.
 */
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/InGameUiManager.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <cstdint>

namespace
{
	Ptr<GameObject> CreateChild(const std::string& aName, const CommonUtilities::Vector3f& aPosition, const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, aPosition, {});
		child->GetTransform()->SetParent(aParent);
		return child;
	}
}

void InGameUiPrefab::Build()
{
	SetName("In-Game UI");
	Ptr<InGameUiManager> manager = AddComponent<InGameUiManager>();
	const float width = static_cast<float>(WindowManager::GetResolution().width);
	const float scale = width / 1920.0f;
	const float margin = 0.05f * width;

	Ptr<GameObject> currency = CreateChild("Currency UI", { margin, margin, 0.0f }, GetTransform());
	Ptr<Image> image = CreateChild("Currency Image", {}, currency->GetTransform())->AddComponent<Image>();
	image->SetPivot({ 0.5f, 0.5f });
	image->SetSprite("Sprites/UI_currency.dds");
	image->UpdateSize();
	image->SetScale(scale);
	Ptr<Text> text = CreateChild("Currency Text", { 50.0f * scale, 0.0f, 0.0f }, currency->GetTransform())->AddComponent<Text>();
	// The cast drops the fraction: at a width of 1440 the scale is 0.75 and the font size 22, not
	// 22.5.
	text->SetFont("Fonts/Bremen Regular.ttf", static_cast<std::uint32_t>(30.0f * scale));
	text->SetColor({ 1.0f, 1.0f, 1.0f, 1.0f });
	text->SetPivot({ 0.0f, 0.5f });
	// This has to happen during the build, because the manager's first Update already uses both.
	manager->SetCurrencyDisplay(text, image);
}
