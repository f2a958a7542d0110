#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Screen Fade": a rectangle over the whole window as it is at build time, in front of the other
// images, whose colour its ScreenFade drives.
class ScreenFadePrefab : public GameObject
{
public:
	void Build() override;
};
