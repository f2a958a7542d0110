#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/DropdownPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Slider.h"
#include "Game/Game/Components/User Interface/SliderPrefab.h"
#include "Game/Game/Components/User Interface/Toggle.h"
#include "Game/Game/Components/User Interface/TogglePrefab.h"

#include <gtest/gtest.h>

#include <filesystem>

using CommonUtilities::Vector3f;

namespace
{
	constexpr std::uint32_t ourWidgetsWidth = 400;
	constexpr std::uint32_t ourWidgetsHeight = 240;

	int Brightness(const Rgba& aPixel)
	{
		return aPixel[0] + aPixel[1] + aPixel[2];
	}
}

// On a stone backdrop: a slider at the middle, selected so its knob shows the hovered tint; a ticked
// and an empty box; an open list whose second option is under the mouse.
TEST(WidgetPictures, ASliderTwoTogglesAndAnOpenDropdown)
{
	// The world works in the data folder: a failing picture goes where the test was started.
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .windowSize = { ourWidgetsWidth, ourWidgetsHeight }, .emptyScenes = true });
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	Ptr<Image> backdrop = GameObjectManager::CreateGameObject("Backdrop", { 200.0f, 120.0f, 5.0f }, {})->AddComponent<Image>();
	backdrop->SetSize({ static_cast<float>(ourWidgetsWidth), static_cast<float>(ourWidgetsHeight) });
	backdrop->SetColor({ 0.78f, 0.75f, 0.68f, 1.0f });

	Ptr<Slider> slider = GameObjectManager::Instantiate<SliderPrefab>({ 130.0f, 200.0f, 0.0f }, {})->GetComponent<Slider>();
	slider->GetKnobStyle(1).color = { 0.7f, 0.9f, 0.9f, 1.0f };
	slider->SetValue(0.5f, false);
	slider->SetSelected(true);
	GameObjectManager::Instantiate<TogglePrefab>({ 280.0f, 200.0f, 0.0f }, {});
	GameObjectManager::Instantiate<TogglePrefab>({ 340.0f, 200.0f, 0.0f }, {})->GetComponent<Toggle>()->SetValue(false, false);

	const Vector3f header{ 200.0f, 140.0f, 0.0f };
	Ptr<Dropdown> dropdown = GameObjectManager::Instantiate<DropdownPrefab>(header, {})->GetComponent<Dropdown>();
	for (const char* label : { "854x480", "1280x720", "1920x1080" })
	{
		dropdown->AddOption(label);
	}
	dropdown->ToggleOpen();
	const Vector3f second = dropdown->GetOption(1)->GetTransform()->GetWorldPosition();
	world.MoveMouse({ second.x, second.y });
	world.Step(2);
	ASSERT_EQ(dropdown->GetOption(1)->GetComponent<Button>()->GetState(), 1u);
	const Platform::Pixels picture = world.Draw();

	// Left of the centred labels, the hovered option is darker than its neighbours.
	const std::uint32_t x = 200 - 70;
	const auto rowOf = [&](const int anIndex)
	{
		const float y = dropdown->GetOption(anIndex)->GetTransform()->GetWorldPosition().y;
		return ourWidgetsHeight - static_cast<std::uint32_t>(y);
	};
	const int first = Brightness(PixelAt(picture, x, rowOf(0)));
	const int hovered = Brightness(PixelAt(picture, x, rowOf(1)));
	const int third = Brightness(PixelAt(picture, x, rowOf(2)));
	EXPECT_EQ(first, third);
	EXPECT_LT(hovered, first - 30) << "the hover tint shows on the option";
	EXPECT_TRUE(MatchesReference(picture, "ui_slider_toggles_dropdown", outputFolder));
}
