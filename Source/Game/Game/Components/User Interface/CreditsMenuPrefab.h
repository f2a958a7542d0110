#pragma once

#include "Game/Game/Components/User Interface/PictureScreenPrefab.h"

// "Credits Menu": the credits picture under the title "Credits".
class CreditsMenuPrefab : public PictureScreenPrefab
{
public:
	void Build() override;
};
