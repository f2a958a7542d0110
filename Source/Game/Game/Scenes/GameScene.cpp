#include "Game/Game/Scenes/GameScene.h"

void GameScene::Init()
{
	myName = "Game";
}

void GameScene::Load()
{
}
