#pragma once

#include "Game/Game/Components/User Interface/PictureScreenPrefab.h"

// "Controls Menu": the controls picture under the title "Controls".
class ControlsMenuPrefab : public PictureScreenPrefab
{
public:
	void Build() override;
};
