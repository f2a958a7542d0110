#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "In-Game UI": the heads-up display, laid out for the window's resolution at build time. Its
// InGameUiManager grows the icon rows; the prefab builds the currency display at the bottom left.
class InGameUiPrefab : public GameObject
{
public:
	void Build() override;
};
