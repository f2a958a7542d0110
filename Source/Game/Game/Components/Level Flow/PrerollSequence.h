#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class Image;

// The logo show at start-up: black, the engine logo in, held and out, then the group logo in while
// the background eases to the menu's backdrop, held and out; then the menu. Pause skips to the menu.
class PrerollSequence : public Component
{
public:
	void SetImages(const Ptr<Image>& aBackground, const Ptr<Image>& anEngineLogo, const Ptr<Image>& aGroupLogo);

	void Update() override;

private:
	void AdvanceTimer();
	void ShowPhase(const float& aSmoothed);

	float myTimer = 0.0f;
	// The first frame runs under this length, before the first phase sets its own.
	float myDuration = 1.0f;
	int myPhase = 0;
	Ptr<Image> myBackground;
	Ptr<Image> myEngineLogo;
	Ptr<Image> myGroupLogo;
};
