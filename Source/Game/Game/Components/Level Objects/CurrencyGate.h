#pragma once

// Stand-in: a gate that opens for currency; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class CurrencyGate final : public Component
{
};
