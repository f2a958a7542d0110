#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/GameObject.h"

#include <optional>
#include <string>

// What both enemy prefabs build: the enemy object with its states, statistics, physics and
// colliders, and its "Model" child with the model, flash, animation and spawn growth. The kinds
// differ only in the values they pass.
class EnemyPrefab : public GameObject
{
protected:
	struct Kind
	{
		int kind;
		std::string name;
		CommonUtilities::Vector3f modelPosition;
		std::string model;
		std::wstring albedo;
		std::string tuning;
		float bodyRadius;
		float sensorRadius;
		CommonUtilities::Vector3f probeSize;
		// The flying enemy's tall trigger box, by which blows reach it in the air.
		std::optional<CommonUtilities::Vector3f> reachSize;
	};

	void BuildEnemy(const Kind& aKind);

private:
	void AddModel(const Kind& aKind);
	void AddColliders(const Kind& aKind);
};
