#pragma once

// Stand-in: the main menu's controller with only the Play button's actions; the sub-screens, Back,
// Quit and the rebuild on a resize come with the menus.

#include "Game/Engine/GO System/Component.h"

class MenuManager final : public Component
{
public:
	// Play, after the menu's fade to black.
	void OnPlay();
	// Leaves the menu for the hub at its first portal, with the cursor hidden.
	static void Play();
};
