#include "Game/Game/Scripted Events/ScriptedEventManager.h"

#include "Platform/System/Assert.h"

ScriptedEventManager* ScriptedEventManager::ourInstance = nullptr;

ScriptedEventManager::ScriptedEventManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

ScriptedEventManager::~ScriptedEventManager()
{
	ourInstance = nullptr;
}

void ScriptedEventManager::Clear()
{
}

void ScriptedEventManager::Update()
{
}
