#include "../PlayerFixture.h"

#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourKeystoneStart{ -200.0f, 1300.0f, 400.0f };


	struct Checkpoint
	{
		float time;
		std::function<void()> check;
	};
}

// The golem in the hub as a level scene leaves it on a run's first activation: a floor under the
// intro's spot, the camera with its controller, the reticle and the level's one portal, open.
class PlayerIntroStateTest : public PlayerTest
{
protected:
	PlayerIntroStateTest()
		: PlayerTest(false)
	{
		Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Intro Floor", { -2200.0f, 1050.0f, -242.0f }, {});
		Ptr<BoxCollider> box = floor->AddComponent<BoxCollider>();
		box->SetSize({ 1000.0f, 300.0f, 1000.0f });
		box->SetLayer(CollisionLayer::Environment);
		box->SetStatic(true);
		box->UpdateBounds();
		myCamera = GameObjectManager::Find("Camera");
		myController = myCamera->AddComponent<CameraController>();
		myReticle = GameObjectManager::CreateGameObject("Reticle", {}, {});
		myPortal = GameObjectManager::Instantiate<PortalLevelPrefab>({ 0.0f, ourFloorTop, 3000.0f }, {})->GetComponent<LevelPortal>();
		Level::GetPortals().push_back(myPortal);
	}

	// The first activation: the intro starts, and its timer with the updates after this one.
	void BeginIntro()
	{
		Frame();
		myPlayerObject->SetActive(true);
		Frame();
		ASSERT_EQ(State(), PlayerStateId::Intro);
	}

	// Steps of a thirtieth of a second, the last one shorter, until the intro's timer reads aTime.
	void RunTo(const float& aTime)
	{
		while (myElapsed + ourStep < aTime)
		{
			Step(ourStep);
		}
		Step(aTime - myElapsed);
	}

	void Step(const float& aDelta)
	{
		Frame(aDelta);
		myElapsed += aDelta;
	}

	static std::vector<Ptr<GameObject>> Named(const std::string& aName)
	{
		std::vector<Ptr<GameObject>> found = GameObjectManager::GetGameObjects();
		found.erase(std::remove_if(found.begin(), found.end(), [&](Ptr<GameObject>& anObject) { return anObject->GetName() != aName; }),
			found.end());
		return found;
	}

	// The screen's cover: the alpha of the one fade object, none without.
	static std::optional<float> FadeAlpha()
	{
		const std::vector<Ptr<GameObject>> fades = Named("Screen Fade");
		EXPECT_LE(fades.size(), 1u) << "one fade object at a time";
		if (fades.empty())
		{
			return std::nullopt;
		}
		Ptr<GameObject> fade = fades.front();
		return fade->GetComponent<Image>()->GetColor().a;
	}

	bool SmokeEnabled()
	{
		return myPlayerObject->GetComponent<ParticleSystem>()->IsEnabled();
	}

	Vesk::AnimationState PlayerClipState()
	{
		return myPlayer->GetAnimator()->GetCurrentPlayer().GetState();
	}

	// What the intro takes from the scene until its end, all at once.
	void ExpectHeldBack(const bool& aHeld)
	{
		EXPECT_EQ(myController->IsEnabled(), !aHeld);
		EXPECT_EQ(myReticle->IsActiveInHierarchy(), !aHeld);
		EXPECT_EQ(myPortal->IsOpen(), !aHeld);
	}

	static void ExpectNear(const Vector3f& anActual, const Vector3f& anExpected, const float& aTolerance)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, aTolerance);
		EXPECT_NEAR(anActual.y, anExpected.y, aTolerance);
		EXPECT_NEAR(anActual.z, anExpected.z, aTolerance);
	}

	Ptr<GameObject> myCamera;
	Ptr<CameraController> myController;
	Ptr<GameObject> myReticle;
	Ptr<LevelPortal> myPortal;
	float myElapsed = 0.0f;
};

// The timeline, read just before and just after each of its thresholds.
TEST_F(PlayerIntroStateTest, TimelinePlacesCameraCapsuleKeystonesAndSmokeAtEachThreshold)
{
	BeginIntro();
	const float before = -0.01f;
	const float after = 0.01f;
	auto camera = [this](const Vector3f& aPosition, const Vector3f& aRotation, const float& aTolerance)
	{
		return [=, this]
		{
			ExpectNear(myCamera->GetTransform()->GetWorldPosition(), aPosition, aTolerance);
			ExpectNear(myCamera->GetTransform()->GetLocalRotation(), aRotation, aTolerance * 0.05f);
		};
	};
	auto crystals = [](const std::vector<Vector3f>& somePositions)
	{
		return [=]
		{
			std::vector<Ptr<GameObject>> keystones = Named("Crystal");
			ASSERT_EQ(keystones.size(), somePositions.size());
			for (std::size_t index = 0; index < keystones.size(); ++index)
			{
				ExpectNear(keystones[index]->GetTransform()->GetWorldPosition(), somePositions[index], 1.0f);
			}
		};
	};
	// Which keystones still hold their scatter clip paused on its first pose.
	auto keystonesPaused = [](const std::vector<bool>& somePaused)
	{
		return [=]
		{
			std::vector<Ptr<GameObject>> keystones = Named("Crystal");
			ASSERT_EQ(keystones.size(), somePaused.size());
			for (std::size_t index = 0; index < keystones.size(); ++index)
			{
				const Vesk::AnimationState state = keystones[index]->GetComponent<Animator>()->GetCurrentPlayer().GetState();
				EXPECT_EQ(state == Vesk::AnimationState::Paused, somePaused[index]) << index;
			}
		};
	};
	const Vector3f opening{ -1800.0f, 1700.0f, -2600.0f };
	const Vector3f openingTurn{ 8.0f, -10.0f, 0.0f };
	const Vector3f wide{ -200.0f, 4000.0f, -5000.0f };
	const std::vector<Checkpoint> checkpoints = {
		{ 0.5f, [this]
			{
				ExpectNear(myPlayerObject->GetTransform()->GetWorldPosition(), { -2200.0f, 1200.0f, -242.0f }, 2.0f);
				EXPECT_NEAR(myPlayerObject->GetTransform()->GetWorldRotation().y, 180.0f, 1e-3f);
				EXPECT_EQ(myPlayer->GetAnimator()->GetCurrentClip(), PlayerClipId::Intro);
				EXPECT_EQ(PlayerClipState(), Vesk::AnimationState::Paused);
				EXPECT_FALSE(SmokeEnabled());
				ExpectHeldBack(true);
				ASSERT_EQ(Named("Dropp").size(), 1u);
				EXPECT_FALSE(Named("Dropp").front()->GetComponent<MeshRenderer>()->IsEnabled());
				EXPECT_EQ(Named("Dropp").front()->GetComponent<MeshRenderer>()->GetScale().y, 100.0f);
			} },
		{ 0.5f, camera(opening, openingTurn, 1e-2f) },
		{ 1.0f + before, []
			{
				EXPECT_FALSE(Named("Dropp").front()->GetComponent<MeshRenderer>()->IsEnabled());
			} },
		{ 1.5f, []
			{
				Ptr<GameObject> drop = Named("Dropp").front();
				EXPECT_TRUE(drop->GetComponent<MeshRenderer>()->IsEnabled());
				ExpectNear(drop->GetTransform()->GetWorldPosition(), { -2200.0f, 1410.0f, -250.0f }, 1e-2f);
			} },
		{ 2.0f + before, [this]
			{
				EXPECT_EQ(Named("Dropp").size(), 1u);
				EXPECT_FALSE(SmokeEnabled());
			} },
		{ 2.0f + after, [this]
			{
				EXPECT_TRUE(Named("Dropp").empty());
				EXPECT_TRUE(SmokeEnabled());
				EXPECT_EQ(PlayerClipState(), Vesk::AnimationState::Playing);
			} },
		{ 6.0f + after, camera(opening, openingTurn, 1e-2f) },
		{ 8.0f + before, camera({ -200.0f, 2100.0f, -1350.0f }, { 20.0f, 0.0f, 0.0f }, 10.0f) },
		{ 8.0f + before, keystonesPaused({ true, true, true }) },
		{ 8.0f + after, keystonesPaused({ false, true, true }) },
		{ 10.0f + before, keystonesPaused({ false, true, true }) },
		{ 10.0f + before, crystals({ ourKeystoneStart, ourKeystoneStart, ourKeystoneStart }) },
		{ 11.0f, crystals({ { -200.0f, 1250.0f, 1425.0f }, ourKeystoneStart, ourKeystoneStart }) },
		{ 11.0f, keystonesPaused({ false, false, false }) },
		{ 12.0f + before, camera(wide, { 22.0f, 0.0f, 0.0f }, 10.0f) },
		{ 12.0f + after, crystals({ ourKeystoneStart, ourKeystoneStart }) },
		{ 13.0f, crystals({ { 725.0f, 1100.0f, 950.0f }, ourKeystoneStart }) },
		{ 14.5f, crystals({ { 1187.5f, 1000.0f, -200.0f } }) },
		{ 15.0f + after, crystals({}) },
		{ 16.0f + before, camera(wide, { 27.0f, 20.0f, 0.0f }, 1.0f) },
		{ 16.0f + before, [this]
			{
				EXPECT_EQ(FadeAlpha(), std::nullopt);
				ExpectHeldBack(true);
			} },
		{ 17.0f + before, [this] { EXPECT_FALSE(myController->IsEnabled()); } },
		{ 17.0f + after, [this]
			{
				EXPECT_TRUE(myController->IsEnabled());
				EXPECT_FALSE(myReticle->IsActiveInHierarchy());
				EXPECT_FALSE(myPortal->IsOpen());
			} },
		{ 18.0f + before, [this]
			{
				EXPECT_EQ(State(), PlayerStateId::Intro);
				EXPECT_EQ(FadeAlpha(), 1.0f);
			} },
		{ 18.0f + after, [this]
			{
				EXPECT_EQ(State(), PlayerStateId::Walk);
				ExpectHeldBack(false);
				EXPECT_TRUE(SmokeEnabled());
			} },
	};
	for (const Checkpoint& checkpoint : checkpoints)
	{
		SCOPED_TRACE(std::to_string(checkpoint.time) + " s");
		RunTo(checkpoint.time);
		checkpoint.check();
	}
}

// One fade object at a time: the screen darkens over 16 to 17 s (a frame or two late, as a fade
// shows its start for a frame), stays black while the camera controller takes over until 18 s, and
// clears over the second after the player walks.
TEST_F(PlayerIntroStateTest, ScreenGoesBlackOnceHoldsThenClearsWithOneFadeObjectAtATime)
{
	BeginIntro();
	RunTo(16.0f);
	float previous = 0.0f;
	while (myElapsed < 19.5f)
	{
		Step(ourStep);
		SCOPED_TRACE(std::to_string(myElapsed) + " s");
		const std::optional<float> alpha = FadeAlpha();
		if (myElapsed < 17.1f)
		{
			ASSERT_TRUE(alpha.has_value());
			EXPECT_GE(*alpha, previous);
		}
		else if (myElapsed < 18.0f)
		{
			EXPECT_EQ(alpha, 1.0f);
		}
		else if (myElapsed < 19.0f)
		{
			ASSERT_TRUE(alpha.has_value());
			EXPECT_LE(*alpha, previous);
		}
		else if (myElapsed > 19.2f)
		{
			EXPECT_EQ(alpha, std::nullopt);
		}
		previous = alpha.value_or(0.0f);
	}
}

// With the frame time scaled to zero nothing of the intro moves, and it goes on from there after.
TEST_F(PlayerIntroStateTest, TimeScaleZeroStandsStill)
{
	BeginIntro();
	RunTo(11.0f);
	const Vector3f camera = myCamera->GetTransform()->GetWorldPosition();
	const Vector3f keystone = Named("Crystal").front()->GetTransform()->GetWorldPosition();
	Vesk::Time::SetGlobalTimeScale(0.0f);
	for (int frame = 0; frame < 300; ++frame)
	{
		Frame();
	}
	ExpectNear(myCamera->GetTransform()->GetWorldPosition(), camera, 1e-3f);
	ExpectNear(Named("Crystal").front()->GetTransform()->GetWorldPosition(), keystone, 1e-3f);
	EXPECT_EQ(Named("Crystal").size(), 3u);
	EXPECT_EQ(State(), PlayerStateId::Intro);

	Vesk::Time::SetGlobalTimeScale(1.0f);
	RunTo(18.1f);
	EXPECT_EQ(State(), PlayerStateId::Walk);
}

// Left early, as the pause menu's way back to the main menu leaves it, the intro gives back what it
// took, and its capsule, keystones and black go: while the capsule falls, and while the screen darkens.
class PlayerIntroLeftEarlyTest : public PlayerIntroStateTest, public testing::WithParamInterface<float>
{
};

TEST_P(PlayerIntroLeftEarlyTest, WalkForcedEarlyRestoresWhatTheIntroTook)
{
	BeginIntro();
	RunTo(GetParam());
	ASSERT_TRUE(!SmokeEnabled() || FadeAlpha().has_value());
	Enter(PlayerStateId::Walk);
	ExpectHeldBack(false);
	EXPECT_TRUE(SmokeEnabled());
	Frame();
	EXPECT_TRUE(Named("Dropp").empty());
	EXPECT_TRUE(Named("Crystal").empty());
	EXPECT_EQ(FadeAlpha(), std::nullopt);
	for (int frame = 0; frame < 30; ++frame)
	{
		Frame();
	}
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_TRUE(myController->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(FallingAndDarkening, PlayerIntroLeftEarlyTest, testing::Values(1.5f, 16.5f));

// Without the capsule's and the keystones' files, which are reported once each, and in a level
// without portals, the intro still runs on its timer to Walk.
TEST_F(PlayerIntroStateTest, MissingModelsAndNoPortalsStillEndInWalk)
{
	for (const char* file : { "Models/Props/Upgrade Station/sm_intro_drop.fbx", "Animations/Keys/sk_key1.fbx",
			 "Animations/Keys/sk_key2.fbx", "Animations/Keys/sk_key3.fbx" })
	{
		myData.Remove(file);
	}
	Level::GetPortals().clear();
	testing::internal::CaptureStderr();
	BeginIntro();
	RunTo(18.1f);
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_TRUE(myReticle->IsActiveInHierarchy());
	EXPECT_TRUE(myController->IsEnabled());
	EXPECT_TRUE(myPortal->IsOpen());
	for (const char* file : { "sm_intro_drop.fbx", "sk_key1.fbx", "sk_key3.fbx" })
	{
		std::size_t count = 0;
		for (std::size_t at = errors.find(file); at != std::string::npos; at = errors.find(file, at + 1))
		{
			++count;
		}
		EXPECT_EQ(count, 1u) << file << " in:\n" << errors;
	}
}
