#pragma once

#include "Game/Game/Components/Characters/StateMachine.h"

struct EnemyStateId
{
	enum Id : int
	{
		Idle = 0,
		Moving,
		Attacking,
		Stunned,
		Dead,
	};
};

// Runs an enemy's five states. An enemy is Idle from its first update; its states come before the
// machine on the object, so they have started when it enters Idle.
class EnemyStateMachine final : public StateMachine
{
public:
	EnemyStateMachine();

	void Start() override;
	void Update() override;
};
