#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

// The popup's behaviour: hidden until the player walks more than 600 units from the hub's portal 0,
// then it stops the game's scaled time, takes the input from every layer below and puts the player
// back to walking. After two seconds of real time a key or a pad button closes it; its input layer
// stays on top for the rest of that frame, so the closing press reaches nothing else.
class RangedAttackUnlockedUi : public Component
{
public:
	void Start() override;
	void Update() override;
	// Leaving the scene while the popup shows must not leave its layer above the player's, nor the
	// game's time stopped.
	void OnDestroy() override;

private:
	void Show();
	void Close();
	bool IsPastTheReferencePortal() const;
	void OnResize();

	float myTimer = 2.0f;
	bool myShown = false;
	bool myClosed = false;
	ResizeSubscription myResizeListenerId;
};
