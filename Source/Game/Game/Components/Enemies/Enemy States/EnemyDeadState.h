#pragma once

#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

class Transform;

// The end of an enemy: its death cry, the reward, no more body or hits; its model settles to the
// object's origin over the death clip, and a second after the clip the enemy is gone.
class EnemyDeadState final : public EnemyState
{
public:
	// Also remembers where the model hangs, to settle it from there.
	void Start() override;
	void OnEnable() override;
	void Update() override;

private:
	void PlayDeathCry();
	void RemoveBody();

	Ptr<Transform> myModel;
	float myTimer = 0.0f;
	CommonUtilities::Vector3f myModelStart;
};
