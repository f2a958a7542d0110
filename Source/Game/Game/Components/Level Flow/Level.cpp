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
