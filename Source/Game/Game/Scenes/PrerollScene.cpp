#include "Game/Game/Scenes/PrerollScene.h"

void PrerollScene::Init()
{
	myName = "Preroll";
}

void PrerollScene::Load()
{
}
