#include "PortalFixture.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"

#include <cmath>
#include <functional>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourPortalSpot(0.0f, PortalFixture::ourFloorTop, 600.0f);


	void ExpectNear(const Vector3f& anActual, const Vector3f& anExpected, const char* aWhat)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, 1e-3f) << aWhat;
		EXPECT_NEAR(anActual.y, anExpected.y, 1e-3f) << aWhat;
		EXPECT_NEAR(anActual.z, anExpected.z, 1e-3f) << aWhat;
	}
}

class LevelPortalTest : public PortalFixture
{
protected:
	Ptr<LevelPortal> MakePortal(const std::string& aDestination, const std::uint32_t anIndex = 0)
	{
		Ptr<PortalLevelPrefab> object = GameObjectManager::Instantiate<PortalLevelPrefab>(ourPortalSpot, {});
		AddPortalColliders(*object.Raw());
		Ptr<LevelPortal> portal = object->GetComponent<LevelPortal>();
		portal->SetDestination(aDestination, anIndex);
		return portal;
	}

	void WalkIntoTheDoorway()
	{
		StandPlayerAt(ourPortalSpot);
	}
};

// The portal, then the frame's renderer that a scene document fills in, then the hum; the effect is
// the unnamed child 0 at the portal's origin, shown while the portal is open.
TEST_F(LevelPortalTest, ThePrefabBuildsThePortalItsEffectAndItsHum)
{
	Ptr<LevelPortal> portal = MakePortal("Level 1");
	Ptr<GameObject> object = portal->GetGameObject();
	EXPECT_EQ(object->GetName(), "PortalLevel");
	const std::vector<Ptr<Component>> components = object->GetAllComponents();
	ASSERT_GE(components.size(), 3u);
	EXPECT_TRUE(dynamic_cast<LevelPortal*>(components[0].Raw()) != nullptr);
	EXPECT_TRUE(dynamic_cast<MeshRenderer*>(components[1].Raw()) != nullptr);
	EXPECT_TRUE(dynamic_cast<AudioSource*>(components[2].Raw()) != nullptr);

	ASSERT_EQ(object->GetTransform()->GetChildCount(), 1);
	Ptr<GameObject> effect = object->GetTransform()->GetChild(0)->GetGameObject();
	EXPECT_EQ(effect->GetName(), "");
	EXPECT_FALSE(effect->GetComponent<MeshRenderer>().Expired());
	ExpectNear(effect->GetTransform()->GetWorldPosition(), ourPortalSpot, "the effect's place");

	EXPECT_TRUE(portal->IsOpen());
	EXPECT_TRUE(effect->IsActiveInHierarchy());
	portal->SetOpen(false);
	EXPECT_FALSE(portal->IsOpen());
	EXPECT_FALSE(effect->IsActiveInHierarchy());
	portal->SetOpen(true);
	EXPECT_TRUE(effect->IsActiveInHierarchy());

	myWorld.Step();
	EXPECT_TRUE(object->GetComponent<AudioSource>()->IsPlaying()) << "the hum starts with the portal";
}

// Standing in the doorway fires the portal once: one fade, and the scene changes only once the
// screen is black, 0.3 s later.
TEST_F(LevelPortalTest, StandingInAnOpenPortalFadesOnceThenChangesTheScene)
{
	MakePortal("Level 1");
	WalkIntoTheDoorway();
	const std::string start = SceneName();
	int frame = 0;
	for (; frame < 60 && SceneName() == start; ++frame)
	{
		myWorld.Step();
		ASSERT_LE(FadeCount(), 1) << "frame " << frame;
		if (frame == 1)
		{
			EXPECT_EQ(FadeCount(), 1) << "the fade starts at once";
		}
	}
	EXPECT_EQ(SceneName(), "Game");
	// A frame of the fade waiting, 18 frames of 1/60 s fading, its finished event, the scene change.
	EXPECT_GE(frame, 19) << "the scene changed before the screen was black";
	EXPECT_LE(frame, 23);
}

// A portal names its destination as the next level; back in the hub the player comes out of the
// portal that leads to the level it left, and in a level at its portal 0.
TEST_F(LevelPortalTest, NamesTheNextLevelAndThePortalToArriveAt)
{
	struct Case
	{
		const char* level;
		const char* destination;
		std::uint32_t returnIndex;
	};
	const Case cases[] = { { "Level 1", "Hub", 0 }, { "Level 2", "Hub", 1 }, { "Level 3", "Hub", 2 }, { "Hub", "Level 1", 0 },
		{ "Hub", "Level 2", 0 }, { "Hub", "Level 3", 0 }, { "Level 3", "Level 1", 0 } };
	for (const Case& row : cases)
	{
		SCOPED_TRACE(testing::Message() << "from " << row.level << " to " << row.destination);
		Level::GetName() = row.level;
		NextLevelName.clear();
		ReturnPortalIndex = 7;
		Ptr<LevelPortal> portal = MakePortal(row.destination, 1);
		WalkIntoTheDoorway();
		myWorld.Step(2);
		EXPECT_EQ(NextLevelName, row.destination);
		EXPECT_EQ(ReturnPortalIndex, row.returnIndex);
		portal->GetGameObject()->Destroy();
		StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
		myWorld.Step();
	}
}

// A destination whose document is damaged is refused before any fade, with one message naming the
// file: the player stays in the scene, and walking in again does not repeat it.
TEST_F(LevelPortalTest, RefusesADamagedDestinationOnceAndStays)
{
	myData.Replace("Json/Scenes/Level 1.json", R"({ "gameObjects": [ { "tag": 0, "rotation": [0, 0, 0] } ] })");
	MakePortal("Level 1");
	const std::string start = SceneName();
	NextLevelName = "Hub";
	testing::internal::CaptureStderr();
	WalkIntoTheDoorway();
	myWorld.Step(3);
	StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
	myWorld.Step(3);
	WalkIntoTheDoorway();
	myWorld.Step(40);
	const std::string errors = testing::internal::GetCapturedStderr();

	EXPECT_EQ(FadeCount(), 0);
	EXPECT_EQ(SceneName(), start);
	EXPECT_EQ(NextLevelName, "Hub");
	const std::size_t message = errors.find("Level 1.json");
	ASSERT_NE(message, std::string::npos) << errors;
	EXPECT_EQ(errors.find("Level 1.json", errors.find('\n', message)), std::string::npos) << "the message came again:\n" << errors;
}

// Contacts that must not fire a portal, next to the one that must.
TEST_F(LevelPortalTest, FiresOnlyWhenThePlayerReachesTheTriggerOfAnOpenPortal)
{
	struct Case
	{
		const char* name;
		std::function<void(LevelPortal&)> arrange;
		bool fires;
	};
	const Case cases[] = {
		{ "the player in the doorway", [this](LevelPortal&) { WalkIntoTheDoorway(); }, true },
		{ "a closed portal", [this](LevelPortal& aPortal)
			{
				aPortal.SetOpen(false);
				WalkIntoTheDoorway();
			}, false },
		{ "the player against a post only", [this](LevelPortal&)
			{ StandPlayerAt(ourPortalSpot + Vector3f(170.0f, 0.0f, 0.0f)); }, false },
		{ "an enemy in the doorway", [](LevelPortal&)
			{
				Ptr<GameObject> enemy = GameObjectManager::CreateGameObject("Enemy Grounded", ourPortalSpot + Vector3f(0.0f, 50.0f, 0.0f), {});
				Ptr<SphereCollider> body = enemy->AddComponent<SphereCollider>();
				body->SetRadius(40.0f);
				body->SetLayer(CollisionLayer::Enemies);
				body->UpdateBounds();
			}, false },
	};
	for (const Case& row : cases)
	{
		SCOPED_TRACE(row.name);
		Ptr<LevelPortal> portal = MakePortal("Level 1");
		row.arrange(*portal.Raw());
		myWorld.Step(3);
		EXPECT_EQ(FadeCount(), row.fires ? 1 : 0);
		portal->GetGameObject()->Destroy();
		for (Ptr<GameObject> object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == "Screen Fade" || object->GetName() == "Enemy Grounded")
			{
				object->Destroy();
			}
		}
		StandPlayerAt({ 0.0f, ourFloorTop, 0.0f });
		myWorld.Step();
	}
}

// The player comes out 100 units to the portal's left at its height, looking the same way, away from
// the portal, whichever way the portal is turned, also through a turned parent.
TEST_F(LevelPortalTest, PlacesThePlayerBesideThePortalFacingAway)
{
	struct Case
	{
		float parentYaw;
		float yaw;
	};
	const Case cases[] = { { 0.0f, 0.0f }, { 0.0f, 90.0f }, { 0.0f, 180.0f }, { 0.0f, 270.0f }, { 90.0f, 90.0f } };
	const Vector3f spot(300.0f, 1250.0f, -200.0f);
	for (const Case& row : cases)
	{
		SCOPED_TRACE(testing::Message() << "parent yaw " << row.parentYaw << ", yaw " << row.yaw);
		Ptr<GameObject> parent = GameObjectManager::CreateGameObject("Group", spot, { 0.0f, row.parentYaw, 0.0f });
		Ptr<PortalLevelPrefab> object = GameObjectManager::Instantiate<PortalLevelPrefab>({}, {});
		object->GetTransform()->SetParent(parent->GetTransform());
		object->GetTransform()->SetLocalRotation({ 0.0f, row.yaw, 0.0f });
		object->GetComponent<LevelPortal>()->PlacePlayer();

		const float worldYaw = (row.parentYaw + row.yaw) * 0.017453292f;
		const Vector3f left(-std::cos(worldYaw), 0.0f, std::sin(worldYaw));
		Ptr<Transform>& player = myPlayer->GetTransform();
		ExpectNear(player->GetWorldPosition(), spot + left * 100.0f, "the arrival spot");
		ExpectNear(player->GetForward(), left, "the player's facing");
		parent->Destroy();
		myWorld.Step();
	}
}
