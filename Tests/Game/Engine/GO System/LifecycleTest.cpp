/*
 * Pins down which component callbacks run, and in what order, from creation to destruction. A
 * typical test builds objects with recorders, drops the setup's entries with Take, acts, and
 * compares the whole log, so a missing, extra or misplaced call fails it. Hooks registered under
 * an exact entry change objects in the middle of a pass. Frame runs the update, the destroy sweep
 * and the render in that order; tests that call the sweep directly keep the other two out of the
 * log.
 */
#include "ObjectModelFixture.h"

#include "AssertionCatcher.h"
#include "Game/Engine/Components/BoxCollider.h"

using LifecycleTest = ObjectModelTest;

// Awake and OnEnable run inside AddComponent, while Start waits for the next frame, where every
// Start comes before the first Update.
TEST_F(LifecycleTest, FirstFrameStartsInOrderOfAdditionThenUpdatesAndRenders)
{
	Ptr<GameObject> a = CreateRecorded("A");
	Ptr<GameObject> b = CreateRecorded("B");
	b->AddComponent<Recorder2>();
	EXPECT_EQ(Take(), (Log{ "Awake A", "OnEnable A", "Awake B", "OnEnable B", "Awake B2", "OnEnable B2" }));

	Frame();
	EXPECT_EQ(Take(), (Log{ "Start A", "Start B", "Start B2", "Update A", "Update B", "Update B2",
		"Render A", "Render B", "Render B2" }));

	// Start does not come again in the second frame.
	Frame();
	EXPECT_EQ(Take(), (Log{ "Update A", "Update B", "Update B2", "Render A", "Render B", "Render B2" }));
}

TEST_F(LifecycleTest, AwakeThatAddsAComponentEnablesEachComponentOnce)
{
	Ptr<GameObject> a = Create("A");
	// Registered before the recorder is added, since Awake runs within AddComponent. The inner
	// recorder logs "Awake A2", which does not match this hook, so the hook does not trigger
	// itself. The inner one is awake and enabled before the outer one gets its OnEnable.
	Hook("Awake A", [](Component& aComponent) { aComponent.GetGameObject()->AddComponent<Recorder2>(); });
	a->AddComponent<Recorder>();

	EXPECT_EQ(Take(), (Log{ "Awake A", "Awake A2", "OnEnable A2", "OnEnable A" }));
}

TEST_F(LifecycleTest, ComponentDisabledInAwakeStartsOnlyOnceEnabled)
{
	Hook("Awake A", [](Component& aComponent) { aComponent.SetEnabled(false); });
	Ptr<GameObject> a = CreateRecorded("A");
	// The creation still calls OnEnable, whatever the flag says by then.
	EXPECT_EQ(Take(), (Log{ "Awake A", "OnDisable A", "OnEnable A" }));

	// Two frames without a single entry: a disabled component is not started, updated or rendered.
	Frame();
	Frame();
	EXPECT_EQ(Take(), Log{});

	// OnEnable comes at once from this call; Start was still owed and is made up in the next
	// frame, ahead of Update.
	a->GetComponent<Recorder>()->SetEnabled(true);
	Frame();
	EXPECT_EQ(Take(), (Log{ "OnEnable A", "Start A", "Update A", "Render A" }));
}

TEST_F(LifecycleTest, ComponentEnabledDuringTheUpdatePassStartsThereAndUpdatesNextFrame)
{
	Ptr<GameObject> enabler = CreateRecorded("E");
	Hook("Awake A", [](Component& aComponent) { aComponent.SetEnabled(false); });
	Ptr<GameObject> a = CreateRecorded("A");
	Frame();
	Take();

	// E is updated after the start pass has gone by. A stands behind E in the list, so the update
	// pass still reaches it, but spends that visit on Start; its first Update comes a frame later,
	// although it already renders in this one.
	Hook("Update E", [a](Component&) mutable { a->GetComponent<Recorder>()->SetEnabled(true); });
	Frame();
	EXPECT_EQ(Take(), (Log{ "Update E", "OnEnable A", "Start A", "Render E", "Render A" }));

	CallbackLog::Hooks().clear();
	Frame();
	EXPECT_EQ(Take(), (Log{ "Update E", "Update A", "Render E", "Render A" }));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringThePassesAreVisitedByTheSamePass)
{
	CreateRecorded("A");
	// This hook may stay registered, because Start A happens only once; the two below would create
	// another object every frame.
	Hook("Start A", [](Component&) { CreateRecorded("S"); });
	Hook("Update A", [](Component&)
		{
			// Removes the hook that is running, so that only one U is made. Record calls a copy,
			// which outlives the erase.
			CallbackLog::Hooks().erase("Update A");
			CreateRecorded("U");
		});
	Hook("Render A", [](Component&)
		{
			CallbackLog::Hooks().erase("Render A");
			CreateRecorded("R");
		});
	Take();

	// S appears in the start pass and goes through the whole frame. U appears in the update pass,
	// which only starts it, and is then rendered. R appears in the render pass and, not being
	// started, is not rendered until the next frame.
	Frame();
	EXPECT_EQ(Take(), (Log{ "Start A", "Awake S", "OnEnable S", "Start S",
		"Update A", "Awake U", "OnEnable U", "Update S", "Start U",
		"Render A", "Awake R", "OnEnable R", "Render S", "Render U" }));

	Frame();
	EXPECT_EQ(Take(), (Log{ "Start R", "Update A", "Update S", "Update U", "Update R",
		"Render A", "Render S", "Render U", "Render R" }));
}

TEST_F(LifecycleTest, ObjectCreatedAndMarkedBeforeTheUpdateLivesOneFrame)
{
	Ptr<GameObject> a = CreateRecorded("A");
	a->Destroy();
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 1);
	Take();

	// The mark does not hold back Start or Update, but the sweep runs before the render, so there
	// is no Render entry.
	Frame();
	EXPECT_EQ(Take(), (Log{ "Start A", "Update A", "OnDisable A", "OnDestroy A", "~ A" }));
	EXPECT_TRUE(a.Expired());
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 0);
}

TEST_F(LifecycleTest, DestroySweepCallsActiveMarkedObjectsInListOrderAndRemovesAllMarked)
{
	// Three trees: P over C over G, H over HC, and K alone.
	Ptr<GameObject> parent = CreateRecorded("P");
	Ptr<GameObject> child = CreateRecorded("C", parent);
	Ptr<GameObject> grandchild = CreateRecorded("G", child);
	Ptr<GameObject> hidden = CreateRecorded("H");
	Ptr<GameObject> hiddenChild = CreateRecorded("HC", hidden);
	Ptr<GameObject> keeper = CreateRecorded("K");
	// Starts everything first, because OnDestroy goes only to started components.
	Frame();
	// Done before Take, so the OnDisable calls it causes stay out of the comparison.
	hidden->SetActive(false);
	Take();

	// Marking a parent marks its whole subtree, inactive or not, as the checks below show for G
	// and HC.
	parent->Destroy();
	hidden->Destroy();
	EXPECT_TRUE(grandchild->IsMarkedForDestroy());
	EXPECT_TRUE(hiddenChild->IsMarkedForDestroy());
	EXPECT_FALSE(keeper->IsMarkedForDestroy());

	Frame();
	// Marked objects are still updated in their last frame; inactive ones go without a callback,
	// and the components die in list order.
	EXPECT_EQ(Take(), (Log{ "Update P", "Update C", "Update G", "Update K",
		"OnDisable P", "OnDestroy P", "OnDisable C", "OnDestroy C", "OnDisable G", "OnDestroy G",
		"~ P", "~ C", "~ G", "~ H", "~ HC", "Render K" }));
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 1);
	EXPECT_FALSE(keeper.Expired());
}

TEST_F(LifecycleTest, DestroyedObjectCallsOnlyItsEnabledComponentsAndOnDestroyOnlyWhenStarted)
{
	Ptr<GameObject> a = CreateRecorded("A");
	Frame();
	// This recorder has started but is now disabled. Its OnDisable happens here, and the sweep
	// calls neither OnDisable nor OnDestroy on it.
	a->GetComponent<Recorder>()->SetEnabled(false);
	// The opposite case: enabled but never started, so the sweep gives it OnDisable without
	// OnDestroy.
	a->AddComponent<Recorder2>();
	Take();

	a->Destroy();
	// Calls the sweep alone; a full Frame would start the second recorder first and make its
	// OnDestroy due.
	myObjects.DestroyMarked();
	EXPECT_EQ(Take(), (Log{ "OnDisable A2", "~ A", "~ A2" }));
}

TEST_F(LifecycleTest, ObjectsCreatedBySweepCallbacksStayAndStartNextFrame)
{
	Ptr<GameObject> a = CreateRecorded("A");
	Frame();
	// Creates an object while the sweep is still making its calls. N is not marked, so the removal
	// that follows leaves it in the list.
	Hook("OnDestroy A", [](Component&) { CreateRecorded("N"); });
	Take();

	a->Destroy();
	myObjects.DestroyMarked();
	EXPECT_EQ(Take(), (Log{ "OnDisable A", "OnDestroy A", "Awake N", "OnEnable N", "~ A" }));
	ASSERT_FALSE(GameObjectManager::Find("N").Expired());

	Frame();
	EXPECT_EQ(Take(), (Log{ "Start N", "Update N", "Render N" }));
}

TEST_F(LifecycleTest, SetActiveWalksTheSubtreeParentFirstSkippingInactiveBranches)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	Ptr<GameObject> first = CreateRecorded("C1", parent);
	CreateRecorded("G", first);
	Ptr<GameObject> second = CreateRecorded("C2", parent);
	CreateRecorded("G2", second);
	Ptr<GameObject> third = CreateRecorded("C3", parent);
	third->AddComponent<Recorder2>()->SetEnabled(false);
	// C2's own flag goes off before the parent's does, which takes C2 and G2 out of both walks
	// below.
	second->SetActive(false);
	Frame();
	Take();

	// Silent here are C2 and G2, already inactive, and the second recorder on C3, which is
	// disabled.
	parent->SetActive(false);
	EXPECT_EQ(Take(), (Log{ "OnDisable P", "OnDisable C1", "OnDisable G", "OnDisable C3" }));
	parent->SetActive(false);
	EXPECT_EQ(Take(), Log{});

	Frame();
	EXPECT_EQ(Take(), Log{});

	// C2 keeps its own inactive flag, so switching the parent on does not bring its branch back.
	parent->SetActive(true);
	EXPECT_EQ(Take(), (Log{ "OnEnable P", "OnEnable C1", "OnEnable G", "OnEnable C3" }));
}

TEST_F(LifecycleTest, SetActiveUnderAnInactiveParentOnlyChangesTheFlag)
{
	Ptr<GameObject> parent = CreateRecorded("P");
	Ptr<GameObject> child = CreateRecorded("C", parent);
	parent->SetActive(false);
	Take();

	// The child is already inactive through its parent, so flipping its own flag changes nothing
	// in the hierarchy and calls nothing.
	child->SetActive(false);
	child->SetActive(true);
	child->SetActive(false);
	EXPECT_EQ(Take(), Log{});

	// Still silent, but it decides what follows: with the flag on, the child is enabled along with
	// its parent.
	child->SetActive(true);
	parent->SetActive(true);
	EXPECT_EQ(Take(), (Log{ "OnEnable P", "OnEnable C" }));
	EXPECT_TRUE(child->IsActiveInHierarchy());
}

TEST_F(LifecycleTest, ComponentAddedToAnInactiveObjectIsEnabledWithTheObjectThenStarted)
{
	Ptr<GameObject> a = Create("A");
	a->SetActive(false);
	// Awake does not wait for the object to become active; OnEnable and Start do.
	a->AddComponent<Recorder>();
	EXPECT_EQ(Take(), Log{ "Awake A" });

	Frame();
	EXPECT_EQ(Take(), Log{});

	a->SetActive(true);
	Frame();
	EXPECT_EQ(Take(), (Log{ "OnEnable A", "Start A", "Update A", "Render A" }));
}

TEST_F(LifecycleTest, SetEnabledCallsOnlyOnAChange)
{
	Ptr<Recorder> recorder = CreateRecorded("A")->GetComponent<Recorder>();
	Take();

	// Of these four calls the first and third repeat the current state and are silent, which
	// leaves one OnDisable and one OnEnable.
	recorder->SetEnabled(true);
	recorder->SetEnabled(false);
	recorder->SetEnabled(false);
	recorder->SetEnabled(true);
	EXPECT_EQ(Take(), (Log{ "OnDisable A", "OnEnable A" }));
	EXPECT_TRUE(recorder->IsActiveAndEnabled());

	recorder->GetGameObject()->SetActive(false);
	EXPECT_FALSE(recorder->IsActiveAndEnabled());
	// The object's activity is not consulted.
	Take();
	// Deactivating the object has already caused an OnDisable, dropped by Take, so this is a
	// second one with no OnEnable in between.
	recorder->SetEnabled(false);
	EXPECT_EQ(Take(), Log{ "OnDisable A" });
}

TEST_F(LifecycleTest, CollisionAndTriggerWalksReachEnabledComponentsWithTheSameHandle)
{
	Ptr<GameObject> a = CreateRecorded("A");
	Ptr<Recorder2> second = a->AddComponent<Recorder2>();
	second->SetEnabled(false);
	// Kept in a named variable of the base handle type, so that its address can be compared at the
	// end.
	Ptr<Collider> other = Create("B")->AddComponent<BoxCollider>().StaticCast<Collider>();
	Take();

	// No frame has run, so the recorder has not started; being enabled is enough for these walks.
	a->BroadcastOnCollisionEnter(other);
	a->BroadcastOnCollisionStay(other);
	a->BroadcastOnCollisionExit(other);
	a->BroadcastOnTriggerEnter(other);
	a->BroadcastOnTriggerStay(other);
	a->BroadcastOnTriggerExit(other);
	EXPECT_EQ(Take(), (Log{ "OnCollisionEnter A", "OnCollisionStay A", "OnCollisionExit A",
		"OnTriggerEnter A", "OnTriggerStay A", "OnTriggerExit A" }));
	// Compares addresses of handles, not of colliders: the walk must pass the caller's own handle
	// by reference, not a copy.
	EXPECT_EQ(a->GetComponent<Recorder>()->myLastOther, &other);
}

TEST_F(LifecycleTest, DebugDrawReachesStartedComponentsOfActiveObjectsWhileTheDrawModeIsOn)
{
	myObjects.RegisterDebugDraw();
	Ptr<GameObject> a = CreateRecorded("A");
	Ptr<GameObject> hidden = CreateRecorded("H");
	Frame();
	// Added after the frame and therefore not started, so it must not draw; H has started but is
	// inactive.
	a->AddComponent<Recorder2>();
	hidden->SetActive(false);
	Take();

	// Registering alone draws nothing while the draw mode is off.
	myDebugger.Render();
	EXPECT_EQ(Take(), Log{});

	myDebugger.ToggleDrawMode();
	myDebugger.Render();
	EXPECT_EQ(Take(), Log{ "DebugDraw A" });
}

TEST_F(LifecycleTest, ObjectCreatedDuringASceneBroadcastIsNotVisitedByIt)
{
	CreateRecorded("A");
	Hook("OnSceneLoaded A", [](Component&) { CreateRecorded("L"); });
	Take();

	// L's recorder would log OnSceneLoaded if it were reached. Unlike the frame passes, this walk
	// leaves out what is added while it runs.
	GameObjectManager::BroadcastOnSceneLoaded();
	EXPECT_EQ(Take(), (Log{ "OnSceneLoaded A", "Awake L", "OnEnable L" }));
}

TEST_F(LifecycleTest, ManagerIsASingleton)
{
	EXPECT_EQ(GameObjectManager::GetInstance(), &myObjects);
	// The fixture's manager is still alive, so constructing another one has to fail the check.
	EXPECT_ASSERTION(GameObjectManager second, "ourInstance == nullptr");
}

// A plain TEST without the fixture, so no manager exists: queries answer as for an empty world,
// and only creation insists on an instance.
TEST(GameObjectManagerWithoutInstance, QueriesFindNothingAndCreationFailsItsCheck)
{
	EXPECT_TRUE(GameObjectManager::Find("A").Expired());
	EXPECT_EQ(GameObjectManager::GetGameObjectCount(), 0);
	// Has no result to compare; the point is that the call returns without an instance.
	GameObjectManager::BroadcastOnSceneLoaded();
	EXPECT_ASSERTION(GameObjectManager::CreateGameObject("A", {}, {}), "ourInstance != nullptr");
}
