#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Toggle": a tick box, full while on and empty while off, that grows a little under the mouse or
// the selection.
class TogglePrefab : public GameObject
{
public:
	void Build() override;
};
