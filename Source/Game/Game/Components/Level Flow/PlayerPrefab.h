#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Ptr.h"

class CharacterPhysics;

// "Player": the golem with its states, physics, colliders, statistics and dust, dropped from high
// above the origin. It outlives every scene, so it is made once per run.
class PlayerPrefab : public GameObject
{
public:
	void Build() override;

private:
	void AddModel();
	void AddStates();
	void AddColliders(Ptr<CharacterPhysics> aPhysics);
};
