#pragma once

#include "Game/Engine/GO System/Component.h"

// The run-wide manager on the game scene's essentials; there is only ever one.
class GameManager final : public Component
{
public:
	GameManager();
	~GameManager() override;
	GameManager(const GameManager&) = delete;
	GameManager& operator=(const GameManager&) = delete;

private:
	static GameManager* ourInstance;
};
