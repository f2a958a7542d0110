/*
 * Passes the flying enemy's values to the shared BuildEnemy. Its reach box, 150 tall and standing
 * on the origin, has its middle at the model's height of 75.
 */
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"

#include "Game/Game/Components/Enemies/EnemyKind.h"

void EnemyFlyingPrefab::Build()
{
	BuildEnemy({ .kind = EnemyKind::Flying,
		.name = "Enemy Flying",
		.modelPosition = { 0.0f, 75.0f, 0.0f },
		.model = "Animations/Flying enemy/sk_flying_enemy.fbx",
		.albedo = L"Textures/T_enemyfly.dds",
		.tuning = "Json/Data/EnemyFlying",
		.bodyRadius = 40.0f,
		.sensorRadius = 20.0f,
		.probeSize = { 75.0f, 20.0f, 75.0f },
		.reachSize = CommonUtilities::Vector3f(80.0f, 150.0f, 80.0f) });
}
