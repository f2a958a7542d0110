#pragma once

#include "Game/Engine/GO System/GameObject.h"

#include <string>

// A full-window screen of one large picture under a title, over the menu tint; the menus show and
// hide it, it has no behaviour of its own.
class PictureScreenPrefab : public GameObject
{
protected:
	void BuildScreen(const std::string& aName, const std::string& aTitle, const std::string& aSprite);
};
