#pragma once

// Stand-in: the name of the level being played and the lists its scene document fills, until the
// level starts its portals by the keystones.

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>
#include <vector>

class Gate;
class LevelPortal;
class Spawner;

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
	// In document order.
	static std::vector<Ptr<LevelPortal>>& GetPortals();
	static std::vector<Ptr<Gate>>& GetGates();
	static std::vector<Ptr<Spawner>>& GetSpawners();

private:
	static Level* ourInstance;

	std::string myName;
	std::vector<Ptr<LevelPortal>> myPortals;
	std::vector<Ptr<Gate>> myGates;
	std::vector<Ptr<Spawner>> mySpawners;
};
