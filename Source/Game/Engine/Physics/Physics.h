#pragma once

#include "CommonUtilities/Math/Vector3.h"

// Stand-in: only what the object model and the game world call until the collision system is built.
class Physics
{
public:
	Physics();
	~Physics();
	Physics(const Physics&) = delete;
	Physics& operator=(const Physics&) = delete;

	static Physics* GetInstance();

	// Reads the gravity from "Json/Data/Game".
	void Init();
	// The collision pass; finds no contacts yet.
	void Update();

	// Drops the handles of colliders that have died; does nothing while no Physics exists.
	static void Clear();
	int GetColliderCount() const;
	const CommonUtilities::Vector3f& GetGravity() const;

private:
	static Physics* ourInstance;

	CommonUtilities::Vector3f myGravity;
};
