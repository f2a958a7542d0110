#include "Game/Game/Components/Level Flow/Level.h"

#include "Platform/System/Assert.h"

Level* Level::ourInstance = nullptr;

Level::Level()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Level::~Level()
{
	ourInstance = nullptr;
}

std::string& Level::GetName()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance->myName;
}

std::vector<Ptr<LevelPortal>>& Level::GetPortals()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance->myPortals;
}

std::vector<Ptr<Gate>>& Level::GetGates()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance->myGates;
}

std::vector<Ptr<Spawner>>& Level::GetSpawners()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance->mySpawners;
}
