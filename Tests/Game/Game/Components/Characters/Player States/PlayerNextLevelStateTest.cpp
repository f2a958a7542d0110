#include "../PlayerFixture.h"

#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourPedestal(-200.0f, 1300.0f, 400.0f);
	const Vector3f ourCameraTarget(-200.0f, 2100.0f, -1350.0f);
	const Vector3f ourCameraTargetRotation(20.0f, 0.0f, 0.0f);
	constexpr float ourFrame = 1.0f / 60.0f;

	struct Homecoming
	{
		Vector3f cameraPosition;
		Vector3f cameraRotation;
		Vector3f keystoneStart;
	};

	// Keystones 2 and 3 come home from the directions of hub portals 1 and 2.
	const Homecoming ourHomecomings[] = {
		{ { -1600.0f, 3600.0f, 800.0f }, { 46.0f, 45.0f, 0.0f }, { -200.0f, 1300.0f, 2400.0f } },
		{ { 0.0f, 3300.0f, -1800.0f }, { 46.0f, 45.0f, 0.0f }, { 1600.0f, 1000.0f, -400.0f } },
		{ { -150.0f, 3600.0f, -2100.0f }, { 46.0f, 45.0f, 0.0f }, { 1600.0f, 1000.0f, 1500.0f } },
	};

	bool Near(const Vector3f& aValue, const Vector3f& anExpected, const float& aTolerance)
	{
		return (aValue - anExpected).Length() <= aTolerance;
	}

	// Strictly between the ends of a straight flight, on the line between them.
	bool OnTheWay(const Vector3f& aValue, const Vector3f& aFrom, const Vector3f& aTo)
	{
		const float whole = (aTo - aFrom).Length();
		const float done = (aValue - aFrom).Length();
		const float left = (aTo - aValue).Length();
		return done > 1.0f && left > 1.0f && std::abs(done + left - whole) < 0.5f;
	}

	struct RestoreTimeScale
	{
		~RestoreTimeScale() { Vesk::Time::SetGlobalTimeScale(1.0f); }
	};
}

// The player back in the hub, under the game camera with its controller and beside the reticle,
// as the game scene leaves them.
class PlayerNextLevelStateTest : public PlayerTest
{
protected:
	PlayerNextLevelStateTest()
	{
		myCamera = GameObjectManager::Find("Camera");
		myController = myCamera->AddComponent<CameraController>();
		myReticle = GameObjectManager::CreateGameObject("Reticle", {}, {});
		myReticle->SetDestroyOnSceneChange(false);
	}

	void ComeHome(const int& aWon, const int& aJustCollected)
	{
		Statistic(PlayerStatsKey::KeystoneProgress) = aWon;
		Statistic(PlayerStatsKey::CollectedKeystone) = aJustCollected;
		myElapsed = 0.0f;
		Enter(PlayerStateId::NextLevel);
	}

	// Steps at 60 frames a second until the shot has run that long; no two fades are ever on
	// screen at once.
	void PlayUntil(const float& aTime)
	{
		while (myElapsed < aTime)
		{
			Frame(ourFrame);
			myElapsed += ourFrame;
			EXPECT_LE(FadeObjects().size(), 1u) << "at " << myElapsed << " s";
		}
	}

	static std::vector<Ptr<GameObject>> FadeObjects()
	{
		std::vector<Ptr<GameObject>> fades;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == "Screen Fade" && !object->IsMarkedForDestroy())
			{
				fades.push_back(object);
			}
		}
		return fades;
	}

	// How dark the fade in front makes the screen: 0 without one.
	static float Darkness()
	{
		std::vector<Ptr<GameObject>> fades = FadeObjects();
		return fades.empty() ? 0.0f : fades.back()->GetComponent<Image>()->GetColor().a;
	}

	// The keystone objects, by name, in the order they were made.
	static std::vector<std::string> KeystoneNames()
	{
		std::vector<std::string> names;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName().rfind("Crystal", 0) == 0 && !object->IsMarkedForDestroy())
			{
				names.push_back(object->GetName());
			}
		}
		return names;
	}

	static void RemoveKeystones()
	{
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName().rfind("Crystal", 0) == 0)
			{
				object->Destroy();
			}
		}
	}

	static Vector3f KeystonePosition(const std::string& aName)
	{
		return GameObjectManager::Find(aName)->GetTransform()->GetWorldPosition();
	}

	Vector3f CameraPosition() { return myCamera->GetTransform()->GetWorldPosition(); }
	Vector3f CameraRotation() { return myCamera->GetTransform()->GetLocalRotation(); }

	// The player's model and smoke, and the camera controller, all on or all off.
	std::optional<bool> PlayerShown()
	{
		const bool model = myPlayerObject->GetComponent<MeshRenderer>()->IsEnabled();
		const bool smoke = myPlayerObject->GetComponent<ParticleSystem>()->IsEnabled();
		const bool controller = myController->IsEnabled();
		return model == smoke && smoke == controller ? std::optional<bool>(model) : std::nullopt;
	}

	Ptr<GameObject> myCamera;
	Ptr<CameraController> myController;
	Ptr<GameObject> myReticle;
	float myElapsed = 0.0f;
};

// Back in the hub the pedestal shows one keystone per keystone won, all on the pedestal however far
// the run has come; the one just carried home is not among them but starts its flight out in the
// direction of its level, under the wide shot of its row. Without a new keystone the player walks
// on at once.
TEST_F(PlayerNextLevelStateTest, ThePedestalShowsTheKeystonesWonAndTheNewOneStartsItsFlight)
{
	struct Visit
	{
		int won;
		int justCollected;
		std::vector<std::string> pedestal;
	};
	const Visit visits[] = {
		{ 0, 0, {} },
		{ 1, 0, { "Crystal1" } },
		{ 2, 0, { "Crystal1", "Crystal2" } },
		{ 3, 0, { "Crystal1", "Crystal2", "Crystal3" } },
		{ 1, 1, {} },
		{ 2, 2, { "Crystal1" } },
		{ 3, 3, { "Crystal1", "Crystal2" } },
	};
	for (const Visit& visit : visits)
	{
		SCOPED_TRACE("won " + std::to_string(visit.won) + ", just collected " + std::to_string(visit.justCollected));
		ComeHome(visit.won, visit.justCollected);
		std::vector<std::string> expected = visit.pedestal;
		if (visit.justCollected != 0)
		{
			expected.push_back("Crystal");
		}
		EXPECT_EQ(KeystoneNames(), expected);
		for (const std::string& name : visit.pedestal)
		{
			EXPECT_TRUE(Near(KeystonePosition(name), ourPedestal, 0.001f)) << name;
		}
		if (visit.justCollected == 0)
		{
			EXPECT_EQ(State(), PlayerStateId::Walk);
			EXPECT_EQ(PlayerShown(), true);
			EXPECT_TRUE(myReticle->IsActiveInHierarchy());
		}
		else
		{
			const Homecoming& homecoming = ourHomecomings[visit.justCollected - 1];
			EXPECT_EQ(State(), PlayerStateId::NextLevel);
			EXPECT_TRUE(Near(KeystonePosition("Crystal"), homecoming.keystoneStart, 0.001f));
			EXPECT_TRUE(Near(CameraPosition(), homecoming.cameraPosition, 0.001f));
			EXPECT_TRUE(Near(CameraRotation(), homecoming.cameraRotation, 0.001f));
			EXPECT_EQ(PlayerShown(), false);
			EXPECT_FALSE(myReticle->IsActiveInHierarchy());
		}
		Enter(PlayerStateId::Walk);
		RemoveKeystones();
		Frame();
	}
}

// The hub's load asks for the state and the machine enters it on its next update.
TEST_F(PlayerNextLevelStateTest, LoadingTheHubPlaysTheShotOfTheNewKeystone)
{
	Statistic(PlayerStatsKey::KeystoneProgress) = 2;
	Statistic(PlayerStatsKey::CollectedKeystone) = 2;
	SetScene(2);
	Frame();
	EXPECT_EQ(State(), PlayerStateId::NextLevel);
	EXPECT_EQ(KeystoneNames(), (std::vector<std::string>{ "Crystal1", "Crystal" }));
}

// Keystone 2 comes home: a still wide shot for a second, the flight onto the pedestal while the
// camera moves in until 3 s, the player hidden until 5.5 s behind a dip to black that holds until
// the end at 6 s and clears half a second later, then Walk with the reticle back and the keystone
// counted as shown. The clip that ran backwards rests on its first pose.
TEST_F(PlayerNextLevelStateTest, TheShotRunsOnItsTimeline)
{
	enum class Keystone
	{
		AtStart,
		Flying,
		OnPedestal
	};
	enum class Shot
	{
		Wide,
		Moving,
		Close,
		Controller
	};
	struct Checkpoint
	{
		float time;
		Keystone keystone;
		Shot shot;
		bool playerShown;
		int state;
		float darkestAt;
		float lightestAt;
	};
	const Checkpoint checkpoints[] = {
		{ 0.5f, Keystone::AtStart, Shot::Wide, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 0.98f, Keystone::AtStart, Shot::Wide, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 1.05f, Keystone::Flying, Shot::Moving, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 2.0f, Keystone::Flying, Shot::Moving, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 2.95f, Keystone::Flying, Shot::Moving, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 3.05f, Keystone::OnPedestal, Shot::Close, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 4.98f, Keystone::OnPedestal, Shot::Close, false, PlayerStateId::NextLevel, 0.0f, 0.0f },
		{ 5.25f, Keystone::OnPedestal, Shot::Close, false, PlayerStateId::NextLevel, 0.3f, 0.7f },
		{ 5.45f, Keystone::OnPedestal, Shot::Close, false, PlayerStateId::NextLevel, 0.8f, 1.0f },
		{ 5.55f, Keystone::OnPedestal, Shot::Controller, true, PlayerStateId::NextLevel, 1.0f, 1.0f },
		{ 5.95f, Keystone::OnPedestal, Shot::Controller, true, PlayerStateId::NextLevel, 1.0f, 1.0f },
		{ 6.05f, Keystone::OnPedestal, Shot::Controller, true, PlayerStateId::Walk, 0.8f, 1.0f },
		{ 6.3f, Keystone::OnPedestal, Shot::Controller, true, PlayerStateId::Walk, 0.3f, 0.7f },
		{ 6.6f, Keystone::OnPedestal, Shot::Controller, true, PlayerStateId::Walk, 0.0f, 0.0f },
	};
	const Homecoming& homecoming = ourHomecomings[1];
	ComeHome(2, 2);
	for (const Checkpoint& checkpoint : checkpoints)
	{
		PlayUntil(checkpoint.time);
		SCOPED_TRACE("at " + std::to_string(myElapsed) + " s");
		const Vector3f keystone = KeystonePosition("Crystal");
		switch (checkpoint.keystone)
		{
		case Keystone::AtStart: EXPECT_TRUE(Near(keystone, homecoming.keystoneStart, 0.001f)); break;
		case Keystone::Flying: EXPECT_TRUE(OnTheWay(keystone, homecoming.keystoneStart, ourPedestal)); break;
		case Keystone::OnPedestal: EXPECT_TRUE(Near(keystone, ourPedestal, 0.001f)); break;
		}
		switch (checkpoint.shot)
		{
		case Shot::Wide:
			EXPECT_TRUE(Near(CameraPosition(), homecoming.cameraPosition, 0.001f));
			EXPECT_TRUE(Near(CameraRotation(), homecoming.cameraRotation, 0.001f));
			break;
		case Shot::Moving: EXPECT_TRUE(OnTheWay(CameraPosition(), homecoming.cameraPosition, ourCameraTarget)); break;
		case Shot::Close:
			EXPECT_TRUE(Near(CameraPosition(), ourCameraTarget, 1.0f));
			EXPECT_TRUE(Near(CameraRotation(), ourCameraTargetRotation, 0.05f));
			break;
		case Shot::Controller: break;
		}
		EXPECT_EQ(PlayerShown(), checkpoint.playerShown);
		EXPECT_EQ(myReticle->IsActiveInHierarchy(), checkpoint.state == PlayerStateId::Walk);
		EXPECT_EQ(State(), checkpoint.state);
		EXPECT_EQ(Statistic(PlayerStatsKey::CollectedKeystone), checkpoint.state == PlayerStateId::Walk ? 0 : 2);
		EXPECT_GE(Darkness(), checkpoint.darkestAt);
		EXPECT_LE(Darkness(), checkpoint.lightestAt);
	}
	const Vesk::AnimationPlayer& clip = GameObjectManager::Find("Crystal")->GetComponent<Animator>()->GetCurrentPlayer();
	EXPECT_EQ(clip.GetState(), Vesk::AnimationState::Stopped);
	EXPECT_EQ(clip.GetTime(), 0.0f);

	// Shown once: the next hub load puts the keystone on the pedestal at once.
	RemoveKeystones();
	ComeHome(Statistic(PlayerStatsKey::KeystoneProgress), Statistic(PlayerStatsKey::CollectedKeystone));
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(KeystoneNames(), (std::vector<std::string>{ "Crystal1", "Crystal2" }));
}

// With the game's clock stopped the shot holds still, and goes on from there once it runs again.
TEST_F(PlayerNextLevelStateTest, AStoppedClockHoldsTheShot)
{
	RestoreTimeScale restore;
	ComeHome(1, 1);
	Vesk::Time::SetGlobalTimeScale(0.0f);
	for (int frame = 0; frame < 600; ++frame)
	{
		Frame(ourFrame);
	}
	EXPECT_EQ(State(), PlayerStateId::NextLevel);
	EXPECT_TRUE(Near(KeystonePosition("Crystal"), ourHomecomings[0].keystoneStart, 0.001f));
	EXPECT_TRUE(Near(CameraPosition(), ourHomecomings[0].cameraPosition, 0.001f));
	EXPECT_EQ(Darkness(), 0.0f);
	EXPECT_EQ(PlayerShown(), false);

	Vesk::Time::SetGlobalTimeScale(1.0f);
	PlayUntil(6.1f);
	EXPECT_EQ(State(), PlayerStateId::Walk);
}

// Walk forced in the middle of the shot (the pause menu's way out) gives the player its model and
// smoke back, the camera its controller and the reticle its object, takes the dip off the screen,
// and the shot does not come back.
TEST_F(PlayerNextLevelStateTest, LeavingTheShotEarlyGivesEverythingBack)
{
	for (const float leaveAt : { 0.5f, 2.0f, 5.25f, 5.75f })
	{
		SCOPED_TRACE("left at " + std::to_string(leaveAt) + " s");
		ComeHome(1, 1);
		PlayUntil(leaveAt);
		Enter(PlayerStateId::Walk);
		EXPECT_EQ(PlayerShown(), true);
		EXPECT_TRUE(myReticle->IsActiveInHierarchy());
		PlayUntil(leaveAt + 2.0f);
		EXPECT_EQ(State(), PlayerStateId::Walk);
		EXPECT_EQ(PlayerShown(), true);
		EXPECT_EQ(Darkness(), 0.0f);
	}
}

// Without the keystones' models, clips and texture each missing file is named, a model only once
// over two hub visits, nothing of the keystones is drawn, and both shots still end in Walk on their
// timers.
TEST_F(PlayerNextLevelStateTest, MissingKeystoneFilesAreNamedAndTheShotStillEnds)
{
	const std::vector<std::string> models = { "Animations/Keys/sk_key1.fbx", "Animations/Keys/sk_key2.fbx",
		"Animations/Keys/sk_key3.fbx" };
	const std::vector<std::string> clips = { "Animations/Keys/a_key1_scatter.fbx", "Animations/Keys/a_key2_scatter.fbx",
		"Animations/Keys/a_key3_scatter.fbx" };
	for (const std::vector<std::string>* files : { &models, &clips })
	{
		for (const std::string& file : *files)
		{
			myData.Remove(file);
		}
	}
	myData.Remove("Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds");
	testing::internal::CaptureStderr();
	ComeHome(2, 2);
	PlayUntil(3.5f);
	// The player is hidden meanwhile, so whatever is drawn would be a keystone.
	const std::size_t drawn = RenderBuffer::GetModels().size() + RenderBuffer::GetAnimatedModels().size();
	PlayUntil(6.1f);
	const int afterFirstVisit = State();
	ComeHome(3, 3);
	PlayUntil(6.1f);
	const int afterSecondVisit = State();
	const std::string errors = testing::internal::GetCapturedStderr();

	EXPECT_EQ(drawn, 0u);
	EXPECT_EQ(afterFirstVisit, PlayerStateId::Walk);
	EXPECT_EQ(afterSecondVisit, PlayerStateId::Walk);
	const auto mentions = [&errors](const std::string& aFile)
	{
		std::size_t count = 0;
		for (std::size_t at = errors.find(aFile); at != std::string::npos; at = errors.find(aFile, at + 1))
		{
			++count;
		}
		return count;
	};
	for (const std::string& model : models)
	{
		EXPECT_EQ(mentions(model), 1u) << model << " in:\n" << errors;
	}
	for (const std::string& clip : clips)
	{
		EXPECT_GE(mentions(clip), 1u) << clip << " in:\n" << errors;
	}
}
