#pragma once

// Which of the two enemies an object is; a spawner entry's "type" uses the same values.
struct EnemyKind
{
	enum Id : int
	{
		Flying = 0,
		Grounded = 1
	};
};
