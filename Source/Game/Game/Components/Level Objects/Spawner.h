#pragma once

// Stand-in: a spawner of enemies; it only holds its id and the enemies it is given.

#include "Game/Engine/GO System/Component.h"

#include <vector>

class Spawner final : public Component
{
public:
	struct SpawnedEnemy
	{
		int level = 0;
		// 0 flying, else grounded.
		int type = 0;
	};

	void SetId(const int& anId) { myId = anId; }
	int GetId() const { return myId; }
	void AddEnemy(const int& aLevel, const int& aType) { myEnemies.push_back({ aLevel, aType }); }
	const std::vector<SpawnedEnemy>& GetEnemies() const { return myEnemies; }

private:
	int myId = 0;
	std::vector<SpawnedEnemy> myEnemies;
};
