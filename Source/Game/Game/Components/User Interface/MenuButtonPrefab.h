#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Button": a menu button, an invisible hit rectangle under a centred label whose colour follows the
// button's state. Made only by the button columns, which place, size, label and link it.
class MenuButtonPrefab : public GameObject
{
public:
	void Build() override;
};
