/*
 * Passes the grounded enemy's values to the shared BuildEnemy; the empty reach size means it gets
 * no collider beyond its body, sensor and probe.
 */
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"

#include "Game/Game/Components/Enemies/EnemyKind.h"

void EnemyGroundedPrefab::Build()
{
	BuildEnemy({ .kind = EnemyKind::Grounded,
		.name = "Enemy Grounded",
		.modelPosition = { 0.0f, 0.0f, 0.0f },
		.model = "Animations/Land enemy/sk_land_enemy_rig.fbx",
		.albedo = L"Textures/T_enemywaddle.dds",
		.tuning = "Json/Data/EnemyGrounded",
		.bodyRadius = 80.0f,
		.sensorRadius = 40.0f,
		.probeSize = { 124.0f, 40.0f, 124.0f },
		.reachSize = std::nullopt });
}
