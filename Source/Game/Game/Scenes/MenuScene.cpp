#include "Game/Game/Scenes/MenuScene.h"

void MenuScene::Init()
{
	myName = "Menu";
}

void MenuScene::Load()
{
}
