#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/CollisionLayer.h"
#include "Game/Engine/Other/Ptr.h"

#include <vector>

class Collider;
class GameObject;

// A level's collision, made of objects in the running game object manager: 256 touching floor
// tiles, 44 wall blocks around them on the tiles' edges (300 static Environment boxes), the
// player's three colliders and the characters, which walk in circles between frames. The level
// spans 0 to GetSize() in x and z, with its floor's top at y 0.
class LevelColliders
{
public:
	// Its objects outlive scene changes, so a running game's own scenes leave them standing.
	// Enemies have a body, a probe and, without the extras, a ground sensor; the extras are 5
	// projectiles and 12 Default triggers.
	LevelColliders(const int anEnemyCount, const bool aFewExtras);

	// Only the 300 static boxes, raised so that the floor's top is at aFloorTop, for a benchmark that
	// brings its own characters.
	static void CreateStatics(const float aFloorTop);

	// Moves every character a step along its circle, as the object update would.
	void Step();

	static float GetSize();

private:
	struct Mover
	{
		Ptr<GameObject> object;
		std::vector<Ptr<Collider>> colliders;
		CommonUtilities::Vector3f center;
		float reach;
	};

	static float Coordinate(const int aTile);
	static void AddStaticBox(const CommonUtilities::Vector3f& aCenter, const CommonUtilities::Vector3f& aSize);
	void AddCharacter(const CollisionLayer aLayer, const float aRadius, const bool aSensor);
	Mover& AddMover(const CollisionLayer aLayer, const float aRadius, const bool aTrigger, const float aHeight);

	std::vector<Mover> myMovers;
	int myFrame = 0;
};
