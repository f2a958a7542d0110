#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>
#include <vector>

class Gate;
class LevelPortal;
class Spawner;

// The game scene's one level: its name and the portals, gates and spawners the scene loader built,
// in document order. Exists only while a game scene is loaded; readers reach it through the statics.
class Level : public Component
{
public:
	Level();
	~Level() override;
	Level(const Level&) = delete;
	Level& operator=(const Level&) = delete;

	// The name written by whoever builds the level ("Hub", "Level 1", ...).
	static std::string& GetName();
	static std::vector<Ptr<LevelPortal>>& GetPortals();
	static std::vector<Ptr<Gate>>& GetGates();
	static std::vector<Ptr<Spawner>>& GetSpawners();

	// In the hub, each keystone opens the portal of the next index; the first keystone also unlocks
	// the ranged attack, announced once per run.
	void Start() override;

private:
	static Level& GetInstance();

	static Level* ourInstance;

	std::string myName;
	std::vector<Ptr<LevelPortal>> myPortals;
	std::vector<Ptr<Gate>> myGates;
	std::vector<Ptr<Spawner>> mySpawners;
};
