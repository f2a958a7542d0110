/*
 * By default unloading does nothing; index and name are returned as writable references.
 */
#include "Game/Engine/GO System/Scene.h"

void Scene::OnUnload()
{
}

int& Scene::GetIndex()
{
	return myIndex;
}

std::string& Scene::GetName()
{
	return myName;
}
