#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The dialogue box: a background panel, the text box, a portrait on each side, the "Continue" prompt
// with the icon of the pad's or the keyboard's confirm button, and the looping typing sound, all
// under "UI Parent", which the box's Dialogue shows and hides.
class DialoguePrefab final : public GameObject
{
public:
	void Build() override;
};
