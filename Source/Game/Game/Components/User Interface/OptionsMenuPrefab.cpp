/*
 * Lays out the options screen as four rows, each with a label on the left and a control on the
 * right, and connects the controls to the audio and window managers, which hold the settings
 * themselves. Build stores the window size first, because the labels and controls are placed from
 * it. The methods that create controls return each one as a UiElement, whatever its kind, so that
 * Build can link the rows for the pad at the end.
 */
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"

#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/DropdownPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuTint.h"
#include "Game/Game/Components/User Interface/MenuPanel.h"
#include "Game/Game/Components/User Interface/MenuTitle.h"
#include "Game/Game/Components/User Interface/Slider.h"
#include "Game/Game/Components/User Interface/SliderPrefab.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/Toggle.h"
#include "Game/Game/Components/User Interface/TogglePrefab.h"

#include <array>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	constexpr unsigned int ourLabelFontSize = 25;
	const Color ourLabelColor(12, 19, 17, 255);
	// The knob when normal, hovered and pressed.
	const Color ourKnobColors[] = { Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.7f, 0.9f, 0.9f, 1.0f), Color(0.5f, 0.75f, 0.75f, 1.0f) };
	// Common window sizes, largest first; each is offered when it fits the desktop.
	constexpr std::array<Vesk::PixelSize, 7> ourResolutions{ {
		{ 3840, 2160 }, { 3440, 1440 }, { 2560, 1440 }, { 2560, 1080 }, { 1920, 1080 }, { 1280, 720 }, { 854, 480 } } };

	// TPrefab has to be a prefab that carries a TControl, since the control is looked up on the
	// new object and returned for the caller to set up.
	template <typename TPrefab, typename TControl>
	Ptr<TControl> CreateControl(GameObject& aMenu, const std::string& aName, const Vector3f& aPosition)
	{
		// The word template is needed because the handle's type depends on TPrefab; without it the
		// bracket after StaticCast would be read as a less-than sign.
		Ptr<GameObject> object = GameObjectManager::Instantiate<TPrefab>(aPosition, {}).template StaticCast<GameObject>();
		Ptr<TControl> control = object->GetComponent<TControl>();
		object->SetName(aName);
		object->GetTransform()->SetParent(aMenu.GetTransform());
		return control;
	}

	std::string Label(const Vesk::PixelSize& aSize)
	{
		return std::to_string(aSize.width) + "x" + std::to_string(aSize.height);
	}
}

void OptionsMenuPrefab::Build()
{
	SetName("Settings Menu");
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	myWidth = static_cast<float>(resolution.width);
	myHeight = static_cast<float>(resolution.height);
	CreateMenuTint(*this, 0.0f);
	CreateMenuPanel(*this);
	CreateMenuTitle(*this, "Options");
	// Raised before each use, so the labels get rows 0 to 3. Their order must match the row
	// numbers given to the controls: sound 0, music 1, full screen 2 and resolution 3.
	int row = -1;
	for (const char* label : { "Sound", "Music", "Fullscreen", "Resolution" })
	{
		CreateRowLabel(label, ++row);
	}

	Ptr<UiElement> sound = CreateVolumeSlider("Sound Slider", 0, SoundCategory::Sound);
	Ptr<UiElement> music = CreateVolumeSlider("Music Slider", 1, SoundCategory::Music);
	Ptr<UiElement> fullscreen = CreateFullscreenToggle();
	Ptr<UiElement> resolutionHeader = CreateResolutionDropdown();

	// The pad walks the rows top to bottom and back, without wrapping; the list's header, not the
	// list, takes the selection, as the list itself answers no input.
	sound->SetSelected(CommonUtilities::XInputManager::GetConnectedCount() > 0);
	sound->SetDown(music);
	music->SetUp(sound);
	music->SetDown(fullscreen);
	fullscreen->SetUp(music);
	fullscreen->SetDown(resolutionHeader);
	resolutionHeader->SetUp(fullscreen);
}

void OptionsMenuPrefab::AddResolutionOptions(const Vesk::PixelSize& aDesktop, const Ptr<Dropdown>& aDropdown)
{
	// Added apart from the table, so that a desktop of an unusual size is offered too. On a 1920
	// by 1080 desktop the list becomes 1920x1080, 1280x720, 854x480.
	AddResolutionOption(aDesktop, aDropdown, aDesktop, true);
	for (const Vesk::PixelSize& size : ourResolutions)
	{
		AddResolutionOption(aDesktop, aDropdown, size, false);
	}
}

void OptionsMenuPrefab::AddResolutionOption(const Vesk::PixelSize& aDesktop, const Ptr<Dropdown>& aDropdown,
	const Vesk::PixelSize& aSize, const bool& anIsDesktop)
{
	// Both dimensions have to fit: a 2560 by 1440 desktop drops 3440x1440 for its width alone. The
	// last test skips the table's copy of the desktop size, which would otherwise be listed twice.
	if (aDesktop.width < aSize.width || aDesktop.height < aSize.height || (!anIsDesktop && aSize == aDesktop))
	{
		return;
	}
	Ptr<Dropdown> dropdown = aDropdown;
	Ptr<GameObject> option = dropdown->AddOption(Label(aSize));
	// The size is captured by value, because the lambda runs after this call has returned and the
	// reference may no longer be valid.
	option->GetComponent<Button>()->GetOnReleaseEvent().SubscribeLambda(
		[aSize] { WindowManager::SetResolution(aSize.width, aSize.height); });
	if (WindowManager::GetResolution() == aSize)
	{
		// The option just added is the last one, so its index is the count less one. If no offered
		// size equals the resolution in force, nothing is selected here.
		dropdown->Select(dropdown->GetOptionCount() - 1, false);
	}
}

void OptionsMenuPrefab::CreateRowLabel(const std::string& aLabel, const int& aRow)
{
	Ptr<GameObject> object = GameObjectManager::CreateGameObject(aLabel + " Text", RowPosition(myWidth * 0.5f - 200.0f, aRow), {});
	object->GetTransform()->SetParent(GetTransform());
	Ptr<Text> text = object->AddComponent<Text>();
	text->SetText(aLabel);
	text->SetFont("Fonts/Bremen Regular.ttf", ourLabelFontSize);
	// A horizontal pivot of 0 lines the labels up at their left edges whatever their length, at x
	// 760 in a window 1920 wide.
	text->SetPivot({ 0.0f, 0.5f });
	text->SetColor(ourLabelColor);
}

Ptr<UiElement> OptionsMenuPrefab::CreateVolumeSlider(const std::string& aName, const int& aRow, const SoundCategory& aCategory)
{
	Ptr<Slider> slider = CreateControl<SliderPrefab, Slider>(*this, aName, RowPosition(myWidth * 0.5f + 110.0f, aRow));
	// Set before the lambda is subscribed, so that showing the current volume does not write it
	// back.
	slider->SetValue(AudioManager::GetVolume(aCategory), false);
	slider->GetOnValueChangedEvent().SubscribeLambda([aCategory](const float aVolume) { AudioManager::SetVolume(aCategory, aVolume); });
	for (const std::uint32_t state : { 0u, 1u, 2u })
	{
		slider->GetKnobStyle(state).color = ourKnobColors[state];
	}
	return slider.StaticCast<UiElement>();
}

Ptr<UiElement> OptionsMenuPrefab::CreateFullscreenToggle()
{
	Ptr<Toggle> toggle = CreateControl<TogglePrefab, Toggle>(*this, "Fullscreen Toggle", RowPosition(myWidth * 0.5f + 190.0f, 2));
	// Also set before subscribing, so that building the screen does not itself switch the window
	// mode.
	toggle->SetValue(WindowManager::IsFullscreen(), false);
	toggle->GetOnValueChangedEvent().SubscribeLambda(
		[](const bool aFullscreen) { WindowManager::GetInstance()->SetFullscreen(aFullscreen); });
	return toggle.StaticCast<UiElement>();
}

Ptr<UiElement> OptionsMenuPrefab::CreateResolutionDropdown()
{
	Ptr<Dropdown> dropdown = CreateControl<DropdownPrefab, Dropdown>(*this, "Resolution Dropdown", RowPosition(myWidth * 0.5f + 115.0f, 3));
	// The screen's size is passed, not the window's: the screen limits which sizes are offered,
	// while the window's resolution decides which one is selected.
	AddResolutionOptions(WindowManager::GetScreenSize(), dropdown);
	return dropdown->GetHeaderButton().StaticCast<UiElement>();
}

// Rows run down from a little above the window's middle, 50 pixels apart.
Vector3f OptionsMenuPrefab::RowPosition(const float& anX, const int& aRow) const
{
	// In a window 1080 high, row 0 lies at 640 and row 3 at 490.
	return { anX, myHeight * 0.5f + 100.0f - 50.0f * static_cast<float>(aRow), 0.0f };
}
