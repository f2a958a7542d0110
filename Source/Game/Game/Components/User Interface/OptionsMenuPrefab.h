#pragma once

#include "Engine/brin/EngineCreateParameters.h"
#include "Game/Engine/GO System/GameObject.h"

#include <string>

class Dropdown;
class UiElement;
enum class SoundCategory : int;

// "Settings Menu": the sound and music volumes, full screen and the window size. Every control shows
// the setting in force when the screen is built and changes it at once; a change of window mode or
// size makes the menu's owner rebuild its screens, so this one is never laid out anew.
class OptionsMenuPrefab : public GameObject
{
public:
	void Build() override;

	// Offers the window sizes that fit the desktop, the desktop size first, and selects the one in
	// force.
	static void AddResolutionOptions(const Vesk::PixelSize& aDesktop, const Ptr<Dropdown>& aDropdown);
	// Offers one window size when it fits the desktop; the desktop size only as the desktop's entry.
	static void AddResolutionOption(const Vesk::PixelSize& aDesktop, const Ptr<Dropdown>& aDropdown,
		const Vesk::PixelSize& aSize, const bool& anIsDesktop);

private:
	void CreateRowLabel(const std::string& aLabel, const int& aRow);
	Ptr<UiElement> CreateVolumeSlider(const std::string& aName, const int& aRow, const SoundCategory& aCategory);
	Ptr<UiElement> CreateFullscreenToggle();
	Ptr<UiElement> CreateResolutionDropdown();
	CommonUtilities::Vector3f RowPosition(const float& anX, const int& aRow) const;

	float myWidth = 0.0f;
	float myHeight = 0.0f;
};
