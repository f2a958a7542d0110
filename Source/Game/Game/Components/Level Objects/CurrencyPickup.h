#pragma once

#include "Game/Game/Components/Level Objects/FlyingPickup.h"

// A coin: one currency.
class CurrencyPickup final : public FlyingPickup
{
protected:
	void OnPickedUp() override;
};
