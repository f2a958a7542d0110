#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ImageStyle.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <cstdint>
#include <unordered_map>

class Image;

// A value from 0 to 1 shown by a knob on a horizontal track. The mouse drags the knob; Left and Right
// move it while the slider holds the selection. Every change made on the player's behalf is announced.
class Slider final : public UiElement
{
public:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnPress() override;

	// Clamps to [0, 1] and moves the knob; announces the stored value when asked to.
	void SetValue(const float& aValue, const bool& aNotify);
	float GetValue() const;
	// The pixels the knob travels from 0 to 1.
	void SetTrackWidth(const float& aWidth);
	float GetTrackWidth() const;
	// The hit rectangle's size; the knob is placed anew.
	void SetSize(const CommonUtilities::Vector2f& aSize);

	void SetBackground(const Ptr<Image>& anImage);
	void SetKnob(const Ptr<Image>& anImage);
	// Throws std::out_of_range for a state other than 0, 1 and 2.
	ImageStyle& GetKnobStyle(const std::uint32_t& aState);
	Event<float>& GetOnValueChangedEvent();

private:
	void MoveWithKeys();
	void Drag();

	Ptr<Image> myBackground;
	Ptr<Image> myKnob;
	float myValue = 1.0f;
	float myTrackWidth = 0.0f;
	// Only a press of the mouse on the slider drags it: a press of Confirm leaves the value alone.
	bool myDraggedByMouse = false;
	Event<float> myOnValueChanged;
	std::unordered_map<std::uint32_t, ImageStyle> myKnobStyles;
};
