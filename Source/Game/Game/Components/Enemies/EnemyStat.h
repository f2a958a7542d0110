#pragma once

// The keys of an enemy's statistics blackboard. Health and MaxHealth are int, the rest float.
struct EnemyStat
{
	enum Id : int
	{
		Health = 0,
		MaxHealth,
		MovementSpeed,
		AggroRange,
		AttackRange,
		AttackCooldown,
		AttackDelay,
		AttackAreaDistance,
		AttackAreaRadius,
		RotationSpeed
	};
};
