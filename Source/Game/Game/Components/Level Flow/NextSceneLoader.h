#pragma once

// Stand-in: lets the stand-in menu go on to the game by itself; it goes with that menu.

#include "Game/Engine/GO System/Component.h"

#include <string>

// Asks for its scene on its first update, when every object made with it has started.
class NextSceneLoader final : public Component
{
public:
	void Update() override;

	void SetScene(const std::string& aName);

private:
	std::string myScene;
};
