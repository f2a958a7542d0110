#include "Game/GameMain.h"

int main()
{
	return GameMain();
}
