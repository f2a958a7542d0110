#pragma once

#include <cstdint>
#include <map>

// One bit per layer, so that layers combine into masks.
enum class CollisionLayer : std::int32_t
{
	None = 0,
	Default = 1,
	Environment = 2,
	Player = 4,
	Interactables = 8,
	Projectiles = 16,
	Enemies = 32,
	Hitboxes = 64,
	All = 0x7fffffff,
};

using LayerMatrix = std::map<CollisionLayer, std::map<CollisionLayer, bool>>;

// Which of the seven single layers collide with which; symmetric.
extern const LayerMatrix LayerCollisionMatrix;
