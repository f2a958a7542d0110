/*
 * Builds a slider from two sprite children, a background and a knob, and hands both to the Slider
 * on the root. The knob is a separate object because Slider moves it by setting its world
 * position.
 */
#include "Game/Game/Components/User Interface/SliderPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Slider.h"

#include <string>

namespace
{
	constexpr float ourTrackWidth = 184.0f;
	// Wider than the track by 46 pixels, so the mouse can still grab the knob 23 pixels beyond
	// either end.
	const CommonUtilities::Vector2f ourHitSize{ 230.0f, 40.0f };

	Ptr<Image> CreateSprite(const std::string& aName, const std::string& aSprite, const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, {}, {});
		object->GetTransform()->SetParent(aParent);
		Ptr<Image> image = object->AddComponent<Image>();
		image->SetSprite(aSprite);
		image->UpdateSize();
		image->SetPivot({ 0.5f, 0.5f });
		return image;
	}
}

void SliderPrefab::Build()
{
	SetName("Slider");
	Ptr<Image> background = CreateSprite("Slider Background", "Sprites/UI_sliderBG.dds", GetTransform());
	Ptr<Image> knob = CreateSprite("Slider Knob", "Sprites/UI_slider.dds", GetTransform());
	Ptr<Slider> slider = AddComponent<Slider>();
	slider->SetBackground(background);
	// Comes before the two setters below, since both place the knob: at the initial value 1 the
	// track width puts it 0.5 * 184 = 92 pixels from the centre.
	slider->SetKnob(knob);
	slider->SetSize(ourHitSize);
	slider->SetTrackWidth(ourTrackWidth);
}
