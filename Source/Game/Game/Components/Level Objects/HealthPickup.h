#pragma once

#include "Game/Game/Components/Level Objects/FlyingPickup.h"

// One point of health.
class HealthPickup final : public FlyingPickup
{
protected:
	void OnPickedUp() override;
};
