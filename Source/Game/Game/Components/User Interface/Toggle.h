#pragma once

#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ImageStyle.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <cstdint>
#include <unordered_map>

class Image;

// An on/off value shown as a full or an empty box. Each release flips it and announces the new value.
class Toggle final : public UiElement
{
public:
	// A new toggle is on.
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnRelease() override;

	void SetValue(const bool& aValue, const bool& aNotify);
	bool GetValue() const;

	void SetOnImage(const Ptr<Image>& anImage);
	void SetOffImage(const Ptr<Image>& anImage);
	// Throw std::out_of_range for a state other than 0, 1 and 2.
	ImageStyle& GetOnImageStyle(const std::uint32_t& aState);
	ImageStyle& GetOffImageStyle(const std::uint32_t& aState);
	Event<bool>& GetOnValueChangedEvent();

private:
	// Styles both images for the state and shows only the one of the value.
	void ApplyStateStyle();

	Ptr<Image> myOnImage;
	Ptr<Image> myOffImage;
	bool myValue = true;
	Event<bool> myOnValueChanged;
	std::unordered_map<std::uint32_t, ImageStyle> myOnImageStyles;
	std::unordered_map<std::uint32_t, ImageStyle> myOffImageStyles;
};
