/*
 * Registers the one live instance in a static pointer, asserting that none was there before.
 */
#include "Game/Game/Components/Level Flow/GameManager.h"

#include "Platform/System/Assert.h"

GameManager* GameManager::ourInstance = nullptr;

GameManager::GameManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

GameManager::~GameManager()
{
	ourInstance = nullptr;
}
