#include "PortalFixture.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/BigPortal.h"
#include "Game/Game/Components/Level Objects/PortalBigPrefab.h"

#include <SDL.h>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourPortalSpot(0.0f, PortalFixture::ourFloorTop, 600.0f);
}

class BigPortalTest : public PortalFixture
{
protected:
	// Built and started, as the scene loader leaves it a frame later.
	Ptr<GameObject> MakePortal(const std::function<void(GameObject&)>& anAddColliders = AddPortalColliders)
	{
		Ptr<GameObject> portal = GameObjectManager::Instantiate<PortalBigPrefab>(ourPortalSpot, {}).StaticCast<GameObject>();
		anAddColliders(*portal.Raw());
		myWorld.Step();
		return portal;
	}

	static bool EffectShown(GameObject& aPortal)
	{
		return aPortal.GetTransform()->GetChild(0)->GetGameObject()->IsActiveInHierarchy();
	}

	// Steps until the scene changes or the limit; the frames it took.
	int StepUntilTheSceneChanges(const int aLimit)
	{
		const std::string start = SceneName();
		int frame = 0;
		for (; frame < aLimit && SceneName() == start; ++frame)
		{
			myWorld.Step();
		}
		return frame;
	}
};

// Its frame's renderer, which a scene document fills in, then the portal; the effect is the unnamed
// child 0 at the portal's origin.
TEST_F(BigPortalTest, ThePrefabBuildsThePortalAndItsEffect)
{
	Ptr<GameObject> portal = MakePortal();
	EXPECT_EQ(portal->GetName(), "PortalBig");
	const std::vector<Ptr<Component>> components = portal->GetAllComponents();
	ASSERT_GE(components.size(), 2u);
	EXPECT_TRUE(dynamic_cast<MeshRenderer*>(components[0].Raw()) != nullptr);
	EXPECT_TRUE(dynamic_cast<BigPortal*>(components[1].Raw()) != nullptr);
	ASSERT_EQ(portal->GetTransform()->GetChildCount(), 1);
	Ptr<GameObject> effect = portal->GetTransform()->GetChild(0)->GetGameObject();
	EXPECT_EQ(effect->GetName(), "");
	EXPECT_FALSE(effect->GetComponent<MeshRenderer>().Expired());
	EXPECT_EQ(effect->GetTransform()->GetWorldPosition(), ourPortalSpot);
}

// Two keystones leave it closed, its effect hidden and its trigger off; the third opens it.
TEST_F(BigPortalTest, OpensAtThreeKeystones)
{
	for (const int keystones : { 2, 3 })
	{
		SCOPED_TRACE(testing::Message() << keystones << " keystones");
		Keystones() = keystones;
		Ptr<GameObject> portal = MakePortal();
		const bool open = keystones == 3;
		EXPECT_EQ(EffectShown(*portal.Raw()), open);
		EXPECT_EQ(portal->GetComponents<Collider>().front()->IsEnabled(), open);
		StandPlayerAt(ourPortalSpot);
		myWorld.Step(3);
		EXPECT_EQ(FadeCount(), open ? 1 : 0);
		portal->Destroy();
		StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
		myWorld.Step();
	}
}

// Entered open, it fires once and turns its trigger off; after a two-second fade the menu comes,
// with the cursor shown.
TEST_F(BigPortalTest, FiresOnceThenReturnsToTheMenuAfterItsFade)
{
	Keystones() = 3;
	Ptr<GameObject> portal = MakePortal();
	StandPlayerAt(ourPortalSpot);
	myWorld.Step(2);
	EXPECT_EQ(FadeCount(), 1);
	EXPECT_FALSE(portal->GetComponents<Collider>().front()->IsEnabled());
	StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
	myWorld.Step(2);
	StandPlayerAt(ourPortalSpot);
	myWorld.Step(2);
	EXPECT_EQ(FadeCount(), 1) << "walking in again fired it again";

	const int frames = StepUntilTheSceneChanges(150);
	EXPECT_EQ(SceneName(), "Menu");
	EXPECT_GE(frames, 115) << "the menu came before the screen was black";
	EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// A closed big portal whose first collider is a solid post keeps its trigger: walking into that
// trigger still does nothing.
TEST_F(BigPortalTest, AClosedPortalIgnoresATriggerThatIsNotItsFirstCollider)
{
	Keystones() = 2;
	MakePortal([](GameObject& aPortal)
		{
			AddBox(aPortal, { 40.0f, 300.0f, 40.0f }, { -120.0f, 150.0f, 0.0f }, false);
			AddBox(aPortal, { 200.0f, 300.0f, 40.0f }, { 0.0f, 150.0f, 0.0f }, true);
		});
	StandPlayerAt(ourPortalSpot);
	myWorld.Step(3);
	EXPECT_EQ(FadeCount(), 0);
}

// Without any collider it still opens or closes its effect, and says what it lacks.
TEST_F(BigPortalTest, APortalWithoutCollidersWarnsAndStillShowsItsState)
{
	Keystones() = 2;
	testing::internal::CaptureStderr();
	Ptr<GameObject> portal = MakePortal([](GameObject&) {});
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("no collider"), std::string::npos) << errors;
	EXPECT_FALSE(EffectShown(*portal.Raw()));
}
