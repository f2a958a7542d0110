#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Dropdown": a dark header that shows the chosen option and opens a sage list of centred options.
class DropdownPrefab : public GameObject
{
public:
	void Build() override;
};
