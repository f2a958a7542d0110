#pragma once

#include "../../../CommonUtilities/Math/MathTestHelpers.h"
#include "../GO System/ObjectModelFixture.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <string>

// A collision world with the gravity -10, over the object model; every object made here carries a
// recorder, so its contact callbacks land in the log.
struct ColliderFlags
{
	bool trigger = false;
	bool isStatic = false;
};

class PhysicsTest : public ObjectModelTest
{
protected:
	using Flags = ColliderFlags;

	PhysicsTest()
	{
		myPhysics.Init();
	}

	static Ptr<BoxCollider> AddBox(const std::string& aName, const CommonUtilities::Vector3f& aCenter,
		const CommonUtilities::Vector3f& aSize, const CollisionLayer aLayer, const Flags& someFlags = {})
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aCenter, {});
		object->AddComponent<Recorder>();
		Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
		box->SetSize(aSize);
		box->UpdateBounds();
		Configure(*box.operator->(), aLayer, someFlags);
		return box;
	}

	static Ptr<SphereCollider> AddSphere(const std::string& aName, const CommonUtilities::Vector3f& aCenter,
		const float aRadius, const CollisionLayer aLayer, const Flags& someFlags = {})
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aCenter, {});
		object->AddComponent<Recorder>();
		Ptr<SphereCollider> sphere = object->AddComponent<SphereCollider>();
		sphere->SetRadius(aRadius);
		Configure(*sphere.operator->(), aLayer, someFlags);
		return sphere;
	}

	// The physics part of a logic frame, between the object update and the destroy sweep as in the
	// game world.
	void Pass()
	{
		myObjects.Update();
		myPhysics.Update();
		myObjects.DestroyMarked();
	}

	// The contact callbacks logged since the last take.
	static Log TakeContacts()
	{
		Log contacts;
		for (const std::string& entry : Take())
		{
			if (entry.starts_with("OnCollision") || entry.starts_with("OnTrigger"))
			{
				contacts.push_back(entry);
			}
		}
		return contacts;
	}

	static CommonUtilities::Vector3f PositionOf(Ptr<GameObject> anObject)
	{
		return anObject->GetTransform()->GetWorldPosition();
	}

	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ WriteGameDocument(myFolder) };
	JsonParser myParser;
	Physics myPhysics;

private:
	static void Configure(Collider& aCollider, const CollisionLayer aLayer, const Flags& someFlags)
	{
		aCollider.SetLayer(aLayer);
		aCollider.SetTrigger(someFlags.trigger);
		aCollider.SetStatic(someFlags.isStatic);
	}

	static std::filesystem::path WriteGameDocument(const TemporaryFolder& aFolder)
	{
		aFolder.Write("Json/Data/Game.json", R"({"Physics": {"Gravity": -10}})");
		return aFolder.GetPath();
	}
};
