#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"

#include "Game/Game/Components/Enemies/Enemy.h"

void EnemyFlyingPrefab::Build()
{
	SetName("Enemy Flying");
	AddComponent<Enemy>();
}
