/*
 * Builds a small static floor through the game object manager, which must already be running.
 */
#include "FourBoxFloor.h"

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

void CreateFourBoxFloor()
{
	using CommonUtilities::Vector3f;
	// A box's top is its centre plus half the 200 thickness: 1100 + 100 = 1200, and 1125 + 100 =
	// 1225.
	for (const Vector3f& centre : { Vector3f(-500.0f, 1100.0f, -500.0f), Vector3f(500.0f, 1100.0f, -500.0f),
			 Vector3f(-500.0f, 1100.0f, 500.0f), Vector3f(500.0f, 1125.0f, 500.0f) })
	{
		Ptr<BoxCollider> box = GameObjectManager::CreateGameObject("Floor", centre, {})->AddComponent<BoxCollider>();
		box->SetSize({ 1000.0f, 200.0f, 1000.0f });
		box->SetLayer(CollisionLayer::Environment);
		box->SetStatic(true);
		box->UpdateBounds();
	}
}
