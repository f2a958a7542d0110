#pragma once

#include "Game/Engine/GO System/Component.h"

// Destroys its object once the time set has run out on the scaled clock.
class DelayedDestroy : public Component
{
public:
	void Update() override;

	void SetTime(float aSeconds);
	float GetTimeLeft() const;

private:
	float myTimeLeft = 0.0f;
};
