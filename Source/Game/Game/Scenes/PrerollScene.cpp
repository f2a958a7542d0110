#include "Game/Game/Scenes/PrerollScene.h"

#include "Game/Engine/GO System/SceneManager.h"

void PrerollScene::Init()
{
	myName = "Preroll";
}

void PrerollScene::Load()
{
	SceneManager::LoadScene("Menu");
}
