#pragma once

#include <cstdint>

// The keys of the player's statistics blackboard, with the type each is stored as.
enum class PlayerStatsKey : std::int32_t
{
	Health = 0, // int
	MaxHealth = 1, // int
	Ammo = 2, // int
	MaxAmmo = 3, // int
	Damage = 4, // int
	Currency = 5, // int
	MovementSpeed = 6, // float
	KeystoneProgress = 7, // int
	RangedAttackUnlocked = 8, // bool
	CollectedKeystone = 9, // int
};
