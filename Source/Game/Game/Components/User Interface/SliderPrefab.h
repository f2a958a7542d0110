#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Slider": a Slider over its track picture, with the knob on a child of its own so that it can move.
class SliderPrefab : public GameObject
{
public:
	void Build() override;
};
