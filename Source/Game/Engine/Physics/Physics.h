#pragma once

// Stand-in: only what the object model calls until the collision system is built.
class Physics
{
public:
	Physics();
	~Physics();
	Physics(const Physics&) = delete;
	Physics& operator=(const Physics&) = delete;

	static Physics* GetInstance();

	// Drops the handles of colliders that have died; does nothing while no Physics exists.
	static void Clear();
	int GetColliderCount() const;

private:
	static Physics* ourInstance;
};
