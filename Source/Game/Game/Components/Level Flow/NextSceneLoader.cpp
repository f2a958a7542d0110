/*
 * Requests its scene once; disabling itself afterwards keeps later updates from asking again.
 */
#include "Game/Game/Components/Level Flow/NextSceneLoader.h"

#include "Game/Engine/GO System/SceneManager.h"

void NextSceneLoader::Update()
{
	SceneManager::LoadScene(myScene);
	SetEnabled(false);
}

void NextSceneLoader::SetScene(const std::string& aName)
{
	myScene = aName;
}
