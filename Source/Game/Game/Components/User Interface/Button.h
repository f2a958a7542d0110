#pragma once

#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ImageStyle.h"
#include "Game/Game/Components/User Interface/TextStyle.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <cstdint>
#include <unordered_map>

class Image;
class Text;

// Something to click or confirm. It draws nothing itself: every frame it restyles its image and its
// label for its state (0 normal, 1 hovered, 2 pressed). What a click does is up to whoever listens
// to its release event.
class Button final : public UiElement
{
public:
	// Every state starts white at scale 1; the builders change the styles afterwards.
	void Awake() override;
	void Start() override;
	void Update() override;

	// Throw std::out_of_range for a state other than 0, 1 and 2.
	ImageStyle& GetImageStyle(const uint32_t& aState);
	TextStyle& GetTextStyle(const uint32_t& aState);

	void SetImage(const Ptr<Image>& anImage);
	void SetText(const Ptr<Text>& aText);
	Ptr<Image> GetImage() const;
	Ptr<Text> GetText() const;

private:
	void ApplyStateStyle();

	Ptr<Image> myImage;
	Ptr<Text> myText;
	std::unordered_map<uint32_t, ImageStyle> myImageStyles;
	std::unordered_map<uint32_t, TextStyle> myTextStyles;
};
