#include "BrightestPixel.h"
#include "Engine/brin/graphics/DX11.h"
#include "FrameStep.h"
#include "ScriptRun.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Platform/Graphics/ReadBack.h"
#include "WayIntoTheGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// The intro's own timer may count the frame that entered it: a reading may be a frame behind it.
	constexpr float ourFrameLag = ourFrameStep;
	constexpr float ourIntroSeconds = 18.0f;
	// Where the run stops: the fade back from black has ended a little before.
	constexpr float ourLastSeconds = 19.6f;
	const Vector3f ourLyingSpot(-2200.0f, 1200.0f, -242.0f);
	const Vector3f ourDropStart(-2200.0f, 1500.0f, -250.0f);
	const Vector3f ourKeystoneStart(-200.0f, 1300.0f, 400.0f);
	// Where each keystone flies, and the seconds of its flight.
	struct Flight
	{
		Vector3f target;
		float from;
		float gone;
	};
	const Flight ourFlights[] = {
		{ Vector3f(-200.0f, 1200.0f, 2450.0f), 10.0f, 12.0f },
		{ Vector3f(1650.0f, 900.0f, 1500.0f), 12.0f, 14.0f },
		{ Vector3f(1650.0f, 900.0f, -400.0f), 13.0f, 15.0f },
	};

	struct Pose
	{
		Vector3f position;
		Vector3f rotation;
	};
	const Pose ourOpeningShot{ Vector3f(-1800.0f, 1700.0f, -2600.0f), Vector3f(8.0f, -10.0f, 0.0f) };
	const Pose ourFirstMove{ Vector3f(-200.0f, 2100.0f, -1350.0f), Vector3f(20.0f, 0.0f, 0.0f) };
	const Pose ourSecondMove{ Vector3f(-200.0f, 4000.0f, -5000.0f), Vector3f(22.0f, 0.0f, 0.0f) };
	const Pose ourWideShot{ Vector3f(-200.0f, 4000.0f, -5000.0f), Vector3f(27.0f, 20.0f, 0.0f) };

	// The game as the barrier hook saw it at one meeting of the intro.
	struct IntroReading
	{
		float seconds = 0.0f; // since the first meeting at which the player was in Intro
		int state = PlayerStateId::None;
		Pose camera;
		bool cameraFollows = false;
		Vector3f player;
		float playerYaw = 0.0f;
		bool smoke = false;
		bool reticleShown = false;
		bool portalOpen = false;
		bool dropLives = false;
		bool dropShown = false;
		Vector3f drop;
		// One per keystone in the order the intro made them; empty once it is gone.
		std::vector<std::optional<Vector3f>> keystones;
		// The brightest channel of any pixel of the picture last presented, when one was read.
		int brightest = -1;
	};

	Ptr<LevelPortal> FirstPortal()
	{
		std::vector<Ptr<LevelPortal>>& portals = Level::GetPortals();
		return portals.empty() ? Ptr<LevelPortal>() : portals.front();
	}

	// Runs the game from its start through the menu's Play, as a player does, with nothing prepared:
	// the player's first activation in the hub plays the intro. Reads every meeting from the first
	// at which the player is in Intro until a little after the intro has handed over.
	class IntroRun
	{
	public:
		GameRunResult Run()
		{
			// Twenty seconds of game time, drawn at the fixed step: minutes under the thread sanitizer.
			const GameRunResult run = RunScript(
				{ .dataFolder = TARNWICK_DATA_DIR, .seed = 17, .frameLimit = 900, .timeLimit = std::chrono::seconds(900) },
				[this] { AtBarrier(); }, [this] { return myDone; });
			EXPECT_TRUE(myDone) << (myIntroMeeting < 0 ? "the intro never began" : "the run ended before the intro did");
			return run;
		}

		const std::vector<IntroReading>& GetReadings() const { return myReadings; }

		// The reading nearest to a time of the intro.
		const IntroReading& At(const float aSeconds) const
		{
			const auto nearest = std::min_element(myReadings.begin(), myReadings.end(),
				[aSeconds](const IntroReading& aFirst, const IntroReading& aSecond) {
					return std::abs(aFirst.seconds - aSeconds) < std::abs(aSecond.seconds - aSeconds);
				});
			return *nearest;
		}

	private:
		void AtBarrier()
		{
			if (myDone)
			{
				return;
			}
			Ptr<Player> player = Player::GetInstance();
			const bool inIntro = !player.Expired() && SceneManager::GetCurrentScene()->GetName() == "Game" &&
				player->GetStateMachine()->GetState() == PlayerStateId::Intro;
			if (myIntroMeeting < 0)
			{
				if (!inIntro)
				{
					PushGesture(myWay.Next());
					return;
				}
				myIntroMeeting = myMeeting;
				for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
				{
					if (object->GetName() == "Crystal")
					{
						myKeystones.push_back(object);
					}
				}
			}
			myReadings.push_back(Read(*player.Raw(), static_cast<float>(myMeeting - myIntroMeeting) * ourFrameStep));
			++myMeeting;
			myDone = myReadings.back().seconds >= ourLastSeconds;
		}

		IntroReading Read(Player& aPlayer, const float aSeconds)
		{
			IntroReading reading;
			reading.seconds = aSeconds;
			reading.state = aPlayer.GetStateMachine()->GetState();
			Ptr<Camera> camera = Camera::GetMainCamera();
			reading.camera = { camera->GetTransform()->GetWorldPosition(), camera->GetTransform()->GetLocalRotation() };
			reading.cameraFollows = camera->GetGameObject()->GetComponent<CameraController>()->IsEnabled();
			reading.player = aPlayer.GetTransform()->GetWorldPosition();
			reading.playerYaw = aPlayer.GetTransform()->GetWorldRotation().y;
			reading.smoke = aPlayer.GetGameObject()->GetComponent<ParticleSystem>()->IsEnabled();
			Ptr<GameObject> reticle = GameObjectManager::Find("Reticle");
			reading.reticleShown = !reticle.Expired() && reticle->IsActiveInHierarchy();
			Ptr<LevelPortal> portal = FirstPortal();
			reading.portalOpen = !portal.Expired() && portal->IsOpen();
			if (Ptr<GameObject> drop = GameObjectManager::Find("Dropp"); !drop.Expired() && !drop->IsMarkedForDestroy())
			{
				reading.dropLives = true;
				reading.dropShown = drop->GetComponent<MeshRenderer>()->IsEnabled();
				reading.drop = drop->GetTransform()->GetWorldPosition();
			}
			for (Ptr<GameObject>& keystone : myKeystones)
			{
				reading.keystones.push_back(keystone.Expired() || keystone->IsMarkedForDestroy()
						? std::nullopt
						: std::optional<Vector3f>(keystone->GetTransform()->GetWorldPosition()));
			}
			// Black from 17 s to 18 s, then clearing: read inside that second and once after.
			for (const float seconds : { 17.3f, 17.7f, ourLastSeconds })
			{
				if (std::abs(aSeconds - seconds) < ourFrameStep / 2.0f)
				{
					reading.brightest = Brightest(Platform::ReadBackBuffer(Vesk::DX11::SwapChain));
				}
			}
			return reading;
		}

		WayIntoTheGame myWay{ Opening::Played };
		int myMeeting = 0;
		int myIntroMeeting = -1;
		std::vector<Ptr<GameObject>> myKeystones;
		std::vector<IntroReading> myReadings;
		bool myDone = false;
	};

	void ExpectPose(const IntroReading& aReading, const Pose& aPose, const float aPositionTolerance)
	{
		EXPECT_LT((aReading.camera.position - aPose.position).Length(), aPositionTolerance)
			<< "camera at " << aReading.camera.position.x << ", " << aReading.camera.position.y << ", "
			<< aReading.camera.position.z << " at " << aReading.seconds << " s";
		EXPECT_LT((aReading.camera.rotation - aPose.rotation).Length(), 0.5f)
			<< "camera turned " << aReading.camera.rotation.x << ", " << aReading.camera.rotation.y << " at "
			<< aReading.seconds << " s";
	}

	// How far along its flight a keystone stands, and how far off the straight line of it.
	void ExpectAlongFlight(const IntroReading& aReading, const std::size_t aKeystone)
	{
		ASSERT_LT(aKeystone, aReading.keystones.size());
		const std::optional<Vector3f>& position = aReading.keystones[aKeystone];
		ASSERT_TRUE(position.has_value()) << "keystone " << aKeystone + 1 << " gone at " << aReading.seconds << " s";
		const Flight& flight = ourFlights[aKeystone];
		const Vector3f way = flight.target - ourKeystoneStart;
		const Vector3f moved = *position - ourKeystoneStart;
		const float along = moved.Dot(way) / way.Dot(way);
		EXPECT_LT((moved - way * along).Length(), 1.0f) << "keystone " << aKeystone + 1 << " off its line";
		const float expected = (aReading.seconds - flight.from) * 0.5f;
		EXPECT_GE(along, expected - 1e-3f) << "keystone " << aKeystone + 1 << " at " << aReading.seconds << " s";
		EXPECT_LE(along, expected + ourFrameLag * 0.5f + 1e-3f) << "keystone " << aKeystone + 1 << " at " << aReading.seconds << " s";
	}
}

// Menu Play opens a run with the intro in the hub: the player lies at its spot under the opening
// shot, the capsule falls onto it and is gone at 2 s, when the smoke starts; the camera makes its
// three moves, each ending on its pose, while the three keystones fly off along their lines and are
// gone in turn; the screen is black from 17 s to 18 s and clears after. Until 18 s the camera does
// not follow, the reticle is hidden and the hub's first portal is closed; then the player walks,
// the reticle shows, the portal is open and the camera follows.
TEST(IntroWholeGame, MenuPlayOpensTheRunWithTheIntroThenHandsOverToThePlayer)
{
	IntroRun run;
	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_EQ(UnexpectedErrors(result), "");
	ASSERT_FALSE(run.GetReadings().empty());

	const IntroReading& lying = run.At(0.5f);
	ExpectPose(lying, ourOpeningShot, 0.5f);
	EXPECT_LT((lying.player - ourLyingSpot).Length(), 1.0f);
	EXPECT_NEAR(std::fmod(lying.playerYaw + 360.0f, 360.0f), 180.0f, 0.5f);
	EXPECT_TRUE(lying.dropLives);
	EXPECT_FALSE(lying.dropShown);
	EXPECT_LT((lying.drop - ourDropStart).Length(), 0.5f);
	EXPECT_FALSE(lying.smoke);

	const IntroReading& falling = run.At(1.5f);
	EXPECT_TRUE(falling.dropShown);
	EXPECT_GE(falling.drop.y, ourDropStart.y - 180.0f * (falling.seconds - 1.0f + ourFrameLag) - 0.5f);
	EXPECT_LE(falling.drop.y, ourDropStart.y - 180.0f * (falling.seconds - 1.0f) + 0.5f);

	const IntroReading& standing = run.At(2.2f);
	EXPECT_FALSE(standing.dropLives);
	EXPECT_TRUE(standing.smoke);
	ExpectPose(run.At(5.8f), ourOpeningShot, 0.5f);
	ExpectPose(run.At(7.9f), ourFirstMove, 30.0f);
	ExpectPose(run.At(11.9f), ourSecondMove, 30.0f);
	ExpectPose(run.At(15.9f), ourWideShot, 30.0f);

	const IntroReading& beforeFlights = run.At(9.8f);
	ASSERT_EQ(beforeFlights.keystones.size(), 3u) << "the intro did not make three keystones";
	for (const std::optional<Vector3f>& keystone : beforeFlights.keystones)
	{
		ASSERT_TRUE(keystone.has_value());
		EXPECT_LT((*keystone - ourKeystoneStart).Length(), 0.5f);
	}
	ExpectAlongFlight(run.At(11.0f), 0);
	const IntroReading& secondAndThird = run.At(13.5f);
	EXPECT_FALSE(secondAndThird.keystones[0].has_value());
	ExpectAlongFlight(secondAndThird, 1);
	ExpectAlongFlight(secondAndThird, 2);
	const IntroReading& third = run.At(14.5f);
	EXPECT_FALSE(third.keystones[1].has_value());
	ExpectAlongFlight(third, 2);
	for (const std::optional<Vector3f>& keystone : run.At(15.5f).keystones)
	{
		EXPECT_FALSE(keystone.has_value());
	}

	for (const IntroReading& reading : run.GetReadings())
	{
		if (reading.seconds < ourIntroSeconds - ourFrameLag)
		{
			EXPECT_EQ(reading.state, PlayerStateId::Intro) << reading.seconds << " s";
			EXPECT_FALSE(reading.portalOpen) << reading.seconds << " s";
			EXPECT_FALSE(reading.reticleShown) << reading.seconds << " s";
		}
		if (reading.seconds < 17.0f - ourFrameLag)
		{
			EXPECT_FALSE(reading.cameraFollows) << reading.seconds << " s";
		}
		if (reading.seconds > ourIntroSeconds + ourFrameStep)
		{
			EXPECT_EQ(reading.state, PlayerStateId::Walk) << reading.seconds << " s";
			EXPECT_TRUE(reading.portalOpen) << reading.seconds << " s";
			EXPECT_TRUE(reading.reticleShown) << reading.seconds << " s";
			EXPECT_TRUE(reading.cameraFollows) << reading.seconds << " s";
		}
	}
	EXPECT_LE(run.At(17.3f).brightest, 2) << "the screen is not black at 17.3 s";
	EXPECT_LE(run.At(17.7f).brightest, 2) << "the screen is not black at 17.7 s";
	EXPECT_GT(run.At(ourLastSeconds).brightest, 40) << "the screen stayed dark after the intro";
}
