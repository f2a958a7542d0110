#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Wave Room": its trigger comes from the scene document; it shows nothing.
class WaveRoomPrefab : public GameObject
{
public:
	void Build() override;
};
