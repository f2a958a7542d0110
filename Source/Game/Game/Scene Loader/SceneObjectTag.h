#pragma once

#include <cstdint>

// What a scene document's entry builds, by its "tag". Values outside the list build nothing, as
// the skipped ones do.
enum class SceneObjectTag : std::int32_t
{
	Default = 0,
	Skipped1 = 1,
	Skipped2 = 2,
	Mesh = 3,
	Crate = 4,
	CurrencyCrystal = 5,
	PortalLevel = 6,
	Spawner = 7,
	PortalBig = 8,
	Gate = 9,
	Switch = 10,
	Skipped11 = 11,
	EnemyFlying = 12,
	EnemyGrounded = 13,
	HealthUpgrade = 14,
	WaveRoom = 15,
	HealingStation = 16,
	Keystone = 17,
	CurrencyGate = 18,
};

// Which of an entry's shared keys its tag reads; the loader and the document check share it.
struct SceneTagReads
{
	bool builds = false;
	bool mesh = false;
	bool colliders = false;
	bool rotationSteps = false;
};

SceneTagReads ReadsOf(std::int32_t aTag);
