#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/GameObject.h"

// "DirLight": the game scene's sun, high above the level to one side and tilted down onto it.
class DirectionalLightPrefab : public GameObject
{
public:
	static constexpr CommonUtilities::Vector3f ourPosition{ 10000.0f, 10000.0f, 20000.0f };
	// The light shines along its forward: pitched down and turned back from its corner towards the
	// level, so that it lights the tops of floors and casts the shadows onto them.
	static constexpr CommonUtilities::Vector3f ourRotation{ 60.0f, 200.0f, 0.0f };

	void Build() override;
};
