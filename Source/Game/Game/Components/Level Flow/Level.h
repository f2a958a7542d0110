#pragma once

// Stand-in: only the name of the level being played, until the level's portals, gates and spawners
// are loaded with it.

#include "Game/Engine/GO System/Component.h"

#include <string>

// The game scene's one level; exists only while a game scene is loaded.
class Level : public Component
{
public:
	Level();
	~Level() override;
	Level(const Level&) = delete;
	Level& operator=(const Level&) = delete;

	// The name written by whoever builds the level ("Hub", "Level 1", ...).
	static std::string& GetName();

private:
	static Level* ourInstance;

	std::string myName;
};
