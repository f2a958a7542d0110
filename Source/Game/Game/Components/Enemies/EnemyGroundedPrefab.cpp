#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"

#include "Game/Game/Components/Enemies/Enemy.h"

void EnemyGroundedPrefab::Build()
{
	SetName("Enemy Grounded");
	AddComponent<Enemy>();
}
