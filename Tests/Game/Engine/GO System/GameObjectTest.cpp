/*
 * Checks what GameObjectManager and GameObject give back when objects are created, found by name,
 * searched for components, or built from a prefab. Handles are compared by raw pointer, so a check
 * passes only for the very same instance, and a search without a match shows up as an expired
 * handle or an empty vector. The tests look at the state straight after a call or after a destroy
 * sweep started by hand; only the prefab test reads the callback log and runs a whole frame.
 */
#include "ObjectModelFixture.h"

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"

namespace
{
	// Overrides no callback, so adding one leaves no entry in the log.
	class Marker : public Component
	{
	};

	// Being final it can have no subclass, so a lookup for it never needs to match through a base
	// class.
	class Lantern final : public Component
	{
	};

	// A Transform subclass must not be mistaken for the object's own Transform either.
	class SpecialTransform : public Transform
	{
	};

	// Builds a two-object tree, a recorder on the crate and a marker on its lid, so that one
	// Instantiate call covers naming, nested creation and parenting.
	class CratePrefab : public GameObject
	{
	public:
		void Build() override
		{
			// The name has to come before the recorder: AddComponent runs Awake at once, and the
			// recorder takes its log label from the name it finds then.
			SetName("Crate");
			AddComponent<Recorder>();
			// Creates a second object while the crate's own Instantiate call is still running.
			Ptr<GameObject> lid = GameObjectManager::CreateGameObject("Lid", {}, {});
			lid->GetTransform()->SetParent(GetTransform());
			// The marker sits on the lid alone, so a search from the crate finds it only by going
			// down to the children.
			lid->AddComponent<Marker>();
		}
	};
}

using GameObjectTest = ObjectModelTest;

TEST_F(GameObjectTest, CreatedObjectIsActiveNamedAndPlaced)
{
	Ptr<GameObject> object = GameObjectManager::CreateGameObject("Door", { 1.0f, 2.0f, 3.0f }, { 0.0f, 90.0f, 0.0f });

	EXPECT_EQ(object->GetName(), "Door");
	EXPECT_TRUE(object->IsActiveInHierarchy());
	EXPECT_FALSE(object->IsMarkedForDestroy());
	EXPECT_EQ(object->GetTransform()->GetLocalPosition(), CommonUtilities::Vector3f(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(object->GetTransform()->GetLocalRotation(), CommonUtilities::Vector3f(0.0f, 90.0f, 0.0f));
	// The link must also run backwards, from the Transform to the object that owns it.
	EXPECT_EQ(object->GetTransform()->GetGameObject().Raw(), object.Raw());
}

TEST_F(GameObjectTest, FindMatchesExactNamesInCreationOrderIncludingMarkedAndInactive)
{
	Ptr<GameObject> first = Create("Enemy");
	// Same name as the first object, so Find has to choose; the older one wins.
	Ptr<GameObject> second = Create("Enemy");
	Ptr<GameObject> hidden = Create("Hidden");
	hidden->SetActive(false);
	// Destroy only marks the object. It stays in the list, findable and counted, until the sweep
	// below.
	hidden->Destroy();

	EXPECT_EQ(GameObjectManager::Find("Enemy").Raw(), first.Raw());
	EXPECT_EQ(GameObjectManager::Find("Hidden").Raw(), hidden.Raw());
	EXPECT_TRUE(GameObjectManager::Find("Enem").Expired());
	EXPECT_TRUE(GameObjectManager::Find("Enemy ").Expired());
	EXPECT_TRUE(GameObjectManager::Find("").Expired());
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 3);

	// The sweep takes out the marked object alone, so the count drops from 3 to 2.
	myObjects.DestroyMarked();
	EXPECT_TRUE(GameObjectManager::Find("Hidden").Expired());
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 2);
	(void)second;
}

TEST_F(GameObjectTest, GetComponentFindsTheFirstMatchThroughBaseClassesButNeverTheTransform)
{
	Ptr<GameObject> object = Create("A");
	// A new object does have a Transform, yet neither its exact type nor the Component base class
	// finds it.
	EXPECT_TRUE(object->GetComponent<Transform>().Expired());
	EXPECT_TRUE(object->GetComponent<Component>().Expired());
	EXPECT_TRUE(object->GetComponents<Component>().empty());
	EXPECT_TRUE(object->GetAllComponents().empty());

	Ptr<Marker> marker = object->AddComponent<Marker>();
	Ptr<SphereCollider> sphere = object->AddComponent<SphereCollider>();
	// A disabled component is still found: the Collider and SphereCollider lookups below both
	// return this one.
	sphere->SetEnabled(false);
	// Added between the two spheres, so the Collider list must read sphere, box, sphere; grouping
	// by type would give another order.
	Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
	Ptr<SphereCollider> secondSphere = object->AddComponent<SphereCollider>();

	EXPECT_EQ(object->GetComponent<Marker>().Raw(), marker.Raw());
	EXPECT_EQ(object->GetComponent<Collider>().Raw(), sphere.Raw());
	EXPECT_EQ(object->GetComponent<BoxCollider>().Raw(), box.Raw());
	EXPECT_EQ(object->GetComponent<SphereCollider>().Raw(), sphere.Raw());
	EXPECT_EQ(object->GetComponent<Component>().Raw(), marker.Raw());
	EXPECT_TRUE(object->GetComponent<Transform>().Expired());
	EXPECT_TRUE(object->GetComponent<Recorder>().Expired());

	const std::vector<Ptr<Collider>> colliders = object->GetComponents<Collider>();
	// Asserted, not just expected, because the lines below index into the vector.
	ASSERT_EQ(colliders.size(), 3u);
	EXPECT_EQ(colliders[0].Raw(), sphere.Raw());
	EXPECT_EQ(colliders[1].Raw(), box.Raw());
	EXPECT_EQ(colliders[2].Raw(), secondSphere.Raw());
	EXPECT_EQ(object->GetComponents<SphereCollider>().size(), 2u);
	// Marker, sphere, box and second sphere make 4; the object's own Transform is not counted.
	EXPECT_EQ(object->GetAllComponents().size(), 4u);
	EXPECT_TRUE(object->GetComponents<Recorder>().empty());

	// A final class is matched by its exact type only.
	EXPECT_TRUE(object->GetComponent<Lantern>().Expired());
	Ptr<Lantern> lantern = object->AddComponent<Lantern>();
	Ptr<Lantern> secondLantern = object->AddComponent<Lantern>();
	EXPECT_EQ(object->GetComponent<Lantern>().Raw(), lantern.Raw());
	const std::vector<Ptr<Lantern>> lanterns = object->GetComponents<Lantern>();
	ASSERT_EQ(lanterns.size(), 2u);
	EXPECT_EQ(lanterns[1].Raw(), secondLantern.Raw());
	EXPECT_EQ(object->GetComponents<Collider>().size(), 3u);
}

TEST_F(GameObjectTest, LookupsSkipTheTransformEvenForATransformSubclass)
{
	Ptr<GameObject> object = Create("A");
	// This one goes through AddComponent and so is an ordinary entry among the components, unlike
	// the Transform the object was created with.
	object->AddComponent<SpecialTransform>();

	EXPECT_FALSE(object->GetComponent<Transform>().Expired());
	EXPECT_NE(object->GetComponent<Transform>().Raw(), object->GetTransform().Raw());
	// One, not two: the added subclass counts, the object's own Transform does not.
	EXPECT_EQ(object->GetComponents<Transform>().size(), 1u);
}

TEST_F(GameObjectTest, LookupHandleExpiresWithItsObject)
{
	Ptr<GameObject> object = Create("A");
	Ptr<Marker> marker = object->AddComponent<Marker>();
	Ptr<Marker> found = object->GetComponent<Marker>();
	// Both handles outlive this call, which only marks the object; the components die in the sweep
	// on the next line.
	object->Destroy();
	myObjects.DestroyMarked();

	EXPECT_TRUE(marker.Expired());
	EXPECT_TRUE(found.Expired());
}

TEST_F(GameObjectTest, GetComponentInChildrenSearchesDepthFirstPreferringNearerMatches)
{
	Ptr<GameObject> root = Create("Root");
	Ptr<GameObject> first = Create("First");
	Ptr<GameObject> deep = Create("Deep");
	Ptr<GameObject> second = Create("Second");
	// The tree is Root with the children First and Second, in that order, and Deep below First.
	first->GetTransform()->SetParent(root->GetTransform());
	deep->GetTransform()->SetParent(first->GetTransform());
	second->GetTransform()->SetParent(root->GetTransform());

	EXPECT_TRUE(root->GetComponentInChildren<Marker>().Expired());

	Ptr<Marker> inSecond = second->AddComponent<Marker>();
	EXPECT_EQ(root->GetComponentInChildren<Marker>().Raw(), inSecond.Raw());

	// Deep lies one level further down than Second but wins, because First's whole branch is
	// searched before Second is reached.
	Ptr<Marker> inDeep = deep->AddComponent<Marker>();
	EXPECT_EQ(root->GetComponentInChildren<Marker>().Raw(), inDeep.Raw());

	// First is checked before its own child, so its marker now hides the one in Deep.
	Ptr<Marker> inFirst = first->AddComponent<Marker>();
	EXPECT_EQ(root->GetComponentInChildren<Marker>().Raw(), inFirst.Raw());

	// Activity is not consulted.
	first->SetActive(false);
	// The search begins with the object itself, so Root's own marker beats those of its
	// descendants, even when disabled.
	Ptr<Marker> own = root->AddComponent<Marker>();
	own->SetEnabled(false);
	EXPECT_EQ(root->GetComponentInChildren<Marker>().Raw(), own.Raw());
	// Started from Deep, the search looks at Deep and below and never climbs to the markers in
	// First or Root.
	EXPECT_EQ(deep->GetComponentInChildren<Marker>().Raw(), inDeep.Raw());
}

TEST_F(GameObjectTest, ComponentGivesItsOwnerAndTransform)
{
	Ptr<GameObject> object = Create("A");
	Ptr<Marker> marker = object->AddComponent<Marker>();

	EXPECT_EQ(marker->GetGameObject().Raw(), object.Raw());
	EXPECT_EQ(marker->GetTransform().Raw(), object->GetTransform().Raw());
	EXPECT_TRUE(marker->IsEnabled());
}

TEST_F(GameObjectTest, InstantiateAddsThePrefabBeforeWhatItsBuildCreates)
{
	// Empties the log, so that the entries compared below come from Instantiate alone.
	Take();
	Ptr<CratePrefab> crate = GameObjectManager::Instantiate<CratePrefab>({ 4.0f, 0.0f, 0.0f }, { 0.0f, 45.0f, 0.0f });

	EXPECT_EQ(crate->GetName(), "Crate");
	EXPECT_EQ(GameObjectManager::Find("Crate").Raw(), crate.Raw());
	EXPECT_EQ(crate->GetTransform()->GetLocalPosition(), CommonUtilities::Vector3f(4.0f, 0.0f, 0.0f));
	EXPECT_EQ(crate->GetTransform()->GetLocalRotation(), CommonUtilities::Vector3f(0.0f, 45.0f, 0.0f));
	// The crate and the lid that its Build created.
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 2);
	ASSERT_EQ(crate->GetTransform()->GetChildCount(), 1);
	EXPECT_EQ(crate->GetTransform()->FindChild("Lid")->GetGameObject().Raw(), GameObjectManager::Find("Lid").Raw());
	EXPECT_EQ(crate->GetComponentInChildren<Marker>().Raw(), GameObjectManager::Find("Lid")->GetComponent<Marker>().Raw());
	// Build's components are awake and enabled, not started.
	EXPECT_EQ(Take(), (Log{ "Awake Crate", "OnEnable Crate" }));

	// The first frame after creation runs Start, then Update and Render; the lid's marker adds no
	// entries.
	Frame();
	EXPECT_EQ(Take(), (Log{ "Start Crate", "Update Crate", "Render Crate" }));
}
