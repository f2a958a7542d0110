#pragma once

#include "Game/Engine/GO System/Component.h"

// The prize of a level: walking up to it sets the player's keystone progress to the level's number,
// which opens the hub's next portal. One already taken in this run does not come back, and the hub
// has none to take.
class Keystone final : public Component
{
public:
	void Start() override;
	void Update() override;

private:
	int myIndex = 0;
};
