#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Ranged Attack Unlocked UI": the popup that announces the ranged attack, a tint over the window
// and the picture that explains it, both hidden until its RangedAttackUnlockedUi shows them.
class RangedAttackUnlockedUiPrefab : public GameObject
{
public:
	void Build() override;

	// Sizes and places the tint and the picture for the window's current resolution, leaving
	// everything else as it is.
	static void Layout(Ptr<Transform> aPopup);
};
