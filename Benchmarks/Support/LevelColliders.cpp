/*
 * Builds a synthetic level of colliders: a tiled floor, walls around it, and characters and other
 * movers that circle above it. The constructor makes the static part first and then the movers,
 * each placed by the number made before it, so equal arguments give an equal scene. Step then
 * moves every mover along its circle and refreshes its colliders' bounds.
 */
#include "LevelColliders.h"

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <cmath>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourTile = 200.0f;
	constexpr int ourTilesPerSide = 16;
}

LevelColliders::LevelColliders(const int anEnemyCount, const bool aFewExtras)
{
	CreateStatics(0.0f);
	AddCharacter(CollisionLayer::Player, 40.0f, true);
	for (int index = 0; index < anEnemyCount; ++index)
	{
		// With the extras, enemies go without the ground sensor; projectiles and large triggers
		// are added instead.
		AddCharacter(CollisionLayer::Enemies, 35.0f, !aFewExtras);
	}
	if (aFewExtras)
	{
		for (int index = 0; index < 5; ++index)
		{
			AddMover(CollisionLayer::Projectiles, 12.0f, true, 60.0f);
		}
		for (int index = 0; index < 12; ++index)
		{
			AddMover(CollisionLayer::Default, 100.0f, true, 0.0f);
		}
	}
}

void LevelColliders::CreateStatics(const float aFloorTop)
{
	for (int x = 0; x < ourTilesPerSide; ++x)
	{
		for (int z = 0; z < ourTilesPerSide; ++z)
		{
			// The centre lies half the 50 thickness below aFloorTop, which puts the tile's upper
			// face exactly there.
			AddStaticBox({ Coordinate(x), aFloorTop - 25.0f, Coordinate(z) }, { ourTile, 50.0f, ourTile });
		}
	}
	for (int index = 0; index < 11; ++index)
	{
		// Spreads 11 wall centres over the 16 tiles' length, 3200 / 11 = 290.9 apart: the first is
		// at 145.5, the last at 3054.5.
		const float along = Coordinate(index) * 16.0f / 11.0f;
		const float edge = Coordinate(ourTilesPerSide);
		const float height = aFloorTop + 150.0f;
		for (const Vector3f& position : { Vector3f(along, height, -ourTile), Vector3f(along, height, edge),
				 Vector3f(-ourTile, height, along), Vector3f(edge, height, along) })
		{
			AddStaticBox(position, { ourTile * 16.0f / 11.0f, 300.0f, ourTile });
		}
	}
}

void LevelColliders::Step()
{
	++myFrame;
	for (std::size_t index = 0; index < myMovers.size(); ++index)
	{
		Mover& mover = myMovers[index];
		// Adding the index puts each mover at a different phase. At 0.02 radians a step, a circle
		// takes about 314 steps.
		const float angle = 0.02f * static_cast<float>(myFrame) + static_cast<float>(index);
		mover.object->GetTransform()->SetLocalPosition(mover.center + Vector3f(std::cos(angle), 0.0f, std::sin(angle)) * mover.reach);
		for (Ptr<Collider>& collider : mover.colliders)
		{
			// The bounds are refreshed after the move, so that they match the new position.
			collider->UpdateBounds();
		}
	}
}

float LevelColliders::GetSize()
{
	return ourTile * static_cast<float>(ourTilesPerSide);
}

// Gives the centre of a tile, so 0 is at 100 and 15 at 3100; 16 gives 3300, half a tile beyond the
// floor's edge.
float LevelColliders::Coordinate(const int aTile)
{
	return (static_cast<float>(aTile) + 0.5f) * ourTile;
}

void LevelColliders::AddStaticBox(const Vector3f& aCenter, const Vector3f& aSize)
{
	Ptr<GameObject> object = GameObjectManager::CreateGameObject("Level", aCenter, {});
	object->SetDestroyOnSceneChange(false);
	Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
	box->SetSize(aSize);
	box->SetLayer(CollisionLayer::Environment);
	box->SetStatic(true);
}

// A body resting on the floor, a trigger probe ahead and, for the player and heavy enemies, a
// ground sensor below.
void LevelColliders::AddCharacter(const CollisionLayer aLayer, const float aRadius, const bool aSensor)
{
	// Passing the radius as the height makes the body touch the floor. The reference points into
	// myMovers, so finish with it before adding another mover.
	Mover& mover = AddMover(aLayer, aRadius, false, aRadius);
	Ptr<SphereCollider> probe = mover.object->AddComponent<SphereCollider>();
	probe->SetLayer(aLayer);
	probe->SetTrigger(true);
	probe->SetRadius(aRadius * 2.0f);
	probe->SetOffset({ 0.0f, 0.0f, aRadius * 2.0f });
	mover.colliders.push_back(probe.StaticCast<Collider>());
	if (aSensor)
	{
		Ptr<BoxCollider> sensor = mover.object->AddComponent<BoxCollider>();
		sensor->SetLayer(aLayer);
		sensor->SetTrigger(true);
		sensor->SetSize({ aRadius, 10.0f, aRadius });
		mover.colliders.push_back(sensor.StaticCast<Collider>());
	}
}

LevelColliders::Mover& LevelColliders::AddMover(const CollisionLayer aLayer, const float aRadius, const bool aTrigger,
	const float aHeight)
{
	const float seed = static_cast<float>(myMovers.size());
	// Scatters the centres between 500 and 2900, which keeps a circle of reach 150 over the floor.
	// Seed 7 gives x = 500 + 2779 mod 2400 = 879 and z = 500 + 4417 mod 2400 = 2517. The 1 taken
	// off the height sinks a character's body slightly into the floor at y 0, so the two overlap.
	const Vector3f center(Coordinate(2) + std::fmod(seed * 397.0f, ourTile * 12.0f), aHeight - 1.0f,
		Coordinate(2) + std::fmod(seed * 631.0f, ourTile * 12.0f));
	Ptr<GameObject> object = GameObjectManager::CreateGameObject("Mover", center, {});
	object->SetDestroyOnSceneChange(false);
	Ptr<SphereCollider> body = object->AddComponent<SphereCollider>();
	body->SetLayer(aLayer);
	body->SetTrigger(aTrigger);
	body->SetRadius(aRadius);
	myMovers.push_back({ object, { body.StaticCast<Collider>() }, center, 150.0f });
	return myMovers.back();
}
