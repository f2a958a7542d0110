#pragma once

// Stand-in: a room that locks its gates while its spawners' waves last; it only holds their ids.

#include "Game/Engine/GO System/Component.h"

#include <vector>

class WaveRoom final : public Component
{
public:
	void AddSpawner(const int& anId) { mySpawners.push_back(anId); }
	void AddGate(const int& anId) { myGates.push_back(anId); }
	const std::vector<int>& GetSpawners() const { return mySpawners; }
	const std::vector<int>& GetGates() const { return myGates; }

private:
	std::vector<int> mySpawners;
	std::vector<int> myGates;
};
