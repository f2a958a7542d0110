/*
 * Checks what happens to the links between parent and child transforms when the game object on one
 * side goes away. The tests build small hierarchies with CreateRecorded and remove objects either
 * by Destroy followed by DestroyMarked or by ClearScene. They then look at parent handles, child
 * lists and the local and world values of what is left. Where the order of callbacks matters, Take
 * hands over the events logged since the previous Take, so a test empties the log before the step
 * it measures.
 */
#include "../GO System/ObjectModelFixture.h"
#include "NearVectors.h"

#include <functional>

using CommonUtilities::Vector3f;

namespace
{
	// Carries no behaviour; only the doomed child gets one, so a search for it below the parent
	// must come back empty once that child is gone.
	class Marker : public Component
	{
	};
}

using TransformLifetimeTest = ObjectModelTest;

TEST_F(TransformLifetimeTest, DestroyedChildLeavesItsParentsListHoweverItWasRemoved)
{
	struct Case
	{
		const char* name;
		// Marks the child for destruction and removes it.
		std::function<void(ObjectModelTest&, Ptr<GameObject>&)> destroy;
	};
	// The cases differ in the child's state at removal: updated and active, inactive, never
	// updated, or inactive while the scene clears.
	const Case cases[] = {
		{ "started and active", [](ObjectModelTest&, Ptr<GameObject>& aChild)
			{
				aChild->Destroy();
				GameObjectManager::GetInstance()->Update();
				GameObjectManager::GetInstance()->DestroyMarked();
			} },
		{ "inactive itself", [](ObjectModelTest&, Ptr<GameObject>& aChild)
			{
				GameObjectManager::GetInstance()->Update();
				aChild->SetActive(false);
				aChild->Destroy();
				GameObjectManager::GetInstance()->DestroyMarked();
			} },
		{ "never updated", [](ObjectModelTest&, Ptr<GameObject>& aChild)
			{
				aChild->Destroy();
				GameObjectManager::GetInstance()->DestroyMarked();
			} },
		{ "cleared with the scene while inactive", [](ObjectModelTest&, Ptr<GameObject>& aChild)
			{
				GameObjectManager::GetInstance()->Update();
				Ptr<Transform> parent = aChild->GetTransform()->GetParent();
				// ClearScene(false) spares objects with this flag off, so the parent survives
				// while the child, which keeps the default, goes.
				parent->GetGameObject()->SetDestroyOnSceneChange(false);
				aChild->SetActive(false);
				GameObjectManager::ClearScene(false);
			} },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<GameObject> parent = CreateRecorded("P");
		Ptr<GameObject> first = CreateRecorded("C", parent);
		first->AddComponent<Marker>();
		Ptr<GameObject> second = CreateRecorded("D", parent);
		// The scene-clearing case must spare this sibling, or the count of one below would be
		// zero.
		second->SetDestroyOnSceneChange(false);

		testCase.destroy(*this, first);
		ASSERT_TRUE(first.Expired());
		ASSERT_FALSE(parent.Expired());

		// Every walk over the parent's children now meets only live ones.
		Ptr<Transform>& parentTransform = parent->GetTransform();
		ASSERT_EQ(parentTransform->GetChildCount(), 1);
		EXPECT_EQ(parentTransform->GetChild(0).Raw(), second->GetTransform().Raw());
		EXPECT_TRUE(parentTransform->FindChild("C").Expired());
		EXPECT_TRUE(parent->GetComponentInChildren<Marker>().Expired());
		parent->SetActive(false);
		parent->SetActive(true);
		// The sibling's scene-change setting does not protect it here: destroying the parent takes
		// it along.
		parent->Destroy();
		myObjects.DestroyMarked();
		EXPECT_TRUE(second.Expired());
		Take();
	}
}

TEST_F(TransformLifetimeTest, ChildThatOutlivesItsParentIsARootAndCanStillBeDestroyed)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	parent->GetTransform()->SetLocalPosition({ 100.0f, 0.0f, 0.0f });
	Ptr<GameObject> child = CreateRecorded("C", parent);
	child->GetTransform()->SetLocalPosition({ 1.0f, 2.0f, 3.0f });
	child->SetDestroyOnSceneChange(false);
	Frame();
	Take();

	// Only the parent is removed, as the child opted out of scene changes.
	GameObjectManager::ClearScene(false);
	EXPECT_EQ(Take(), (Log{ "OnDisable P", "OnDestroy P", "~ P" }));
	ASSERT_TRUE(parent.Expired());
	EXPECT_TRUE(child->GetTransform()->GetParent().Expired());
	EXPECT_TRUE(child->IsActiveInHierarchy());
	// The parent's offset no longer counts: the world position was (101, 2, 3) and is now the
	// local (1, 2, 3).
	ExpectNear(child->GetTransform()->GetWorldPosition(), { 1.0f, 2.0f, 3.0f });

	child->Destroy();
	Frame();
	// Destroy only marks the child, so it still gets one last Update in the frame that removes it.
	EXPECT_EQ(Take(), (Log{ "Update C", "OnDisable C", "OnDestroy C", "~ C" }));
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 0);
}

TEST_F(TransformLifetimeTest, DetachingParentLeavesItsChildrenWhereTheyAreInTheWorld)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	Ptr<Transform> parentTransform = parent->GetTransform();
	parentTransform->SetLocalPosition({ 5.0f, 0.0f, 0.0f });
	parentTransform->SetLocalRotation({ 0.0f, 90.0f, 0.0f });
	parentTransform->SetDetachChildrenOnDestroy(true);
	Ptr<GameObject> child = CreateRecorded("C", parent);
	Ptr<Transform> childTransform = child->GetTransform();
	childTransform->SetLocalPosition({ 0.0f, 0.0f, 10.0f });
	childTransform->SetLocalRotation({ 10.0f, 0.0f, 0.0f });
	child->SetDestroyOnSceneChange(false);
	Frame();

	GameObjectManager::ClearScene(false);
	ASSERT_TRUE(parent.Expired());
	EXPECT_TRUE(childTransform->GetParent().Expired());
	// A detached child's handle is really null, not merely expired as in the test without the
	// flag.
	EXPECT_EQ(childTransform->GetParent().Raw(), nullptr);
	// The parent's 90-degree yaw turns the local (0, 0, 10) into (10, 0, 0), and its position adds
	// 5. Detaching writes this world pose into the local values.
	ExpectNear(childTransform->GetLocalPosition(), { 15.0f, 0.0f, 0.0f });
	ExpectNear(childTransform->GetLocalRotation(), { 10.0f, 90.0f, 0.0f });
	ExpectNear(childTransform->GetWorldPosition(), { 15.0f, 0.0f, 0.0f });
	ExpectNear(childTransform->GetForward(), Vector3f(0.9848078f, -0.1736482f, 0.0f));
}

TEST_F(TransformLifetimeTest, DestroyedParentWithoutTheDetachFlagLeavesItsChildrenTheLocalValues)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	parent->GetTransform()->SetLocalPosition({ 5.0f, 0.0f, 0.0f });
	Ptr<GameObject> child = CreateRecorded("C", parent);
	child->GetTransform()->SetLocalPosition({ 0.0f, 0.0f, 10.0f });
	child->SetDestroyOnSceneChange(false);
	Frame();

	GameObjectManager::ClearScene(false);
	// The handle still holds the old address, so Raw is fit for comparison only; Expired tells
	// that the parent is gone.
	EXPECT_NE(child->GetTransform()->GetParent().Raw(), nullptr);
	EXPECT_TRUE(child->GetTransform()->GetParent().Expired());
	ExpectNear(child->GetTransform()->GetWorldPosition(), { 0.0f, 0.0f, 10.0f });
}

TEST_F(TransformLifetimeTest, ClearingEverythingTakesSurvivorsToo)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	Ptr<GameObject> child = CreateRecorded("C", parent);
	child->SetDestroyOnSceneChange(false);
	Frame();
	Take();

	GameObjectManager::ClearScene(true);
	// Passing true overrides the child's opt-out. Both objects get their callbacks, parent first,
	// before either destructor runs.
	EXPECT_EQ(Take(), (Log{ "OnDisable P", "OnDestroy P", "OnDisable C", "OnDestroy C", "~ P", "~ C" }));
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 0);
}
