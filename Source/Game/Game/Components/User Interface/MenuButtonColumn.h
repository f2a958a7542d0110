#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>

class Button;
class GameObject;

// A menu's vertical list of buttons, used while the menu is built: each Add places the next menu
// button one step below the last, labels and sizes it, and links it with the one above for the
// pad's Up and Down. The ends stay unlinked, so the selection stops there instead of wrapping.
// With a pad connected the first button starts selected; without one nothing is, as the mouse
// needs no selection.
class MenuButtonColumn
{
public:
	struct Layout
	{
		CommonUtilities::Vector2f firstPosition;
		CommonUtilities::Vector2f step;
		// The hit rectangle.
		CommonUtilities::Vector2f buttonSize;
		// "Play Button" for "Play"; otherwise every button stays "Button".
		bool namedAfterLabels = false;
	};

	// The main menu's and the level select's column: below the window's middle, fitted to its height.
	static MenuButtonColumn Scaled(GameObject& aMenu);
	// The pause menu's column: in fixed pixels, from above the window's middle.
	static MenuButtonColumn Fixed(GameObject& aMenu);

	MenuButtonColumn(GameObject& aMenu, const Layout& aLayout);

	Ptr<Button> Add(const std::string& aLabel);

private:
	GameObject& myMenu;
	Layout myLayout;
	float myRow = 0.0f;
	Ptr<Button> myPrevious;
};
