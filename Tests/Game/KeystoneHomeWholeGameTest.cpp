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
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "HomeYard.h"
#include "IntoTheGame.h"
#include "MountedTestLevel.h"
#include "Platform/Graphics/ReadBack.h"
#include "Steering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// The sequence's own timer may count the frame that entered it: a reading may be a frame behind it.
	constexpr float ourSequenceFrameLag = ourFrameStep;
	const Vector3f ourPedestal(-200.0f, 1300.0f, 400.0f);
	// Where the first keystone comes home from, and the wide shot it is seen in.
	const Vector3f ourFirstKeystoneStart(-200.0f, 1300.0f, 2400.0f);
	const Vector3f ourHomeWideShot(-1600.0f, 3600.0f, 800.0f);
	const Vector3f ourHomeWideShotTurn(46.0f, 45.0f, 0.0f);
	const Vector3f ourCloseShot(-200.0f, 2100.0f, -1350.0f);
	const Vector3f ourCloseShotTurn(20.0f, 0.0f, 0.0f);

	// The hub as the barrier hook saw it at one meeting of the next-level sequence.
	struct HomeReading
	{
		float seconds = 0.0f; // since the first meeting in the hub with the player in NextLevel
		int state = PlayerStateId::None;
		bool playerShown = false;
		bool smoke = false;
		std::optional<Vector3f> returning; // the keystone flying home, "Crystal"
		int collected = 0;
		Vector3f camera;
		Vector3f cameraTurn;
		int brightest = -1;
	};

	// What the hub held at the first meeting of a later visit.
	struct LaterVisit
	{
		int state = PlayerStateId::None;
		std::optional<Vector3f> firstPedestalKeystone;
		bool returningKeystone = false;
	};

	std::optional<Vector3f> FindPosition(const std::string& aName)
	{
		Ptr<GameObject> object = GameObjectManager::Find(aName);
		if (object.Expired() || object->IsMarkedForDestroy())
		{
			return std::nullopt;
		}
		return object->GetTransform()->GetWorldPosition();
	}

	Vector3f PortalOfIndex(const std::uint32_t anIndex)
	{
		for (Ptr<LevelPortal>& portal : Level::GetPortals())
		{
			if (portal->GetIndex() == anIndex)
			{
				return portal->GetTransform()->GetWorldPosition();
			}
		}
		ADD_FAILURE() << "the level " << Level::GetName() << " has no portal " << anIndex;
		return {};
	}

	// A run into the home yard, mounted as "Level 1", entered as the level select enters it, arriving
	// by its portal 1; from then on the player only walks, with the movement keys: to the keystone and
	// through the portal home, and once the hub has played its sequence, back through the hub's portal
	// 0 to the yard and home again.
	class KeystoneHomeRun
	{
	public:
		GameRunResult Run()
		{
			const GameRunResult run = RunScript(
				{ .dataFolder = myData.GetPath(), .seed = 23, .frameLimit = 1500, .timeLimit = std::chrono::seconds(600) },
				[this] { AtBarrier(); }, [this] { return myLaterVisit.has_value(); });
			EXPECT_TRUE(myLaterVisit.has_value())
				<< "the run did not come to the hub a second time; it reached phase " << static_cast<int>(myPhase);
			return run;
		}

		bool TookTheKeystone() const { return myTookTheKeystone; }
		const std::vector<HomeReading>& GetReadings() const { return myReadings; }
		const std::optional<LaterVisit>& GetLaterVisit() const { return myLaterVisit; }

		const HomeReading& At(const float aSeconds) const
		{
			return *std::min_element(myReadings.begin(), myReadings.end(), [aSeconds](const HomeReading& aFirst, const HomeReading& aSecond) {
				return std::abs(aFirst.seconds - aSeconds) < std::abs(aSecond.seconds - aSeconds);
			});
		}

	private:
		enum class Phase
		{
			IntoTheYard,
			ToTheKeystone,
			Home,
			Sequence,
			BackToTheYard,
			HomeAgain,
			Done,
		};

		void AtBarrier()
		{
			if (myPhase == Phase::Done || !myWay.Next())
			{
				return;
			}
			Ptr<Player> player = Player::GetInstance();
			const Vector3f position = player->GetTransform()->GetWorldPosition();
			const int state = player->GetStateMachine()->GetState();
			switch (myPhase)
			{
			case Phase::IntoTheYard:
				myPhase = IntoTheGame::IsPlaying("Level 1") ? Phase::ToTheKeystone : myPhase;
				return;
			case Phase::ToTheKeystone:
				mySteering.Towards(position, HomeYard::ourKeystone);
				myTookTheKeystone =
					Statistic(PlayerStatsKey::CollectedKeystone) == 1 && Statistic(PlayerStatsKey::KeystoneProgress) == 1;
				myPhase = myTookTheKeystone ? Phase::Home : myPhase;
				return;
			case Phase::Home:
				// Through the portal: aimed past it, so that the trigger is crossed.
				WalkInto(position, HomeYard::ourPortalHome + Vector3f(0.0f, 0.0f, 200.0f));
				if (Level::GetName() == "Hub" && state == PlayerStateId::NextLevel)
				{
					myPhase = Phase::Sequence;
					ReadSequence(*player.Raw());
				}
				return;
			case Phase::Sequence:
				ReadSequence(*player.Raw());
				if (myReadings.back().seconds > 7.0f)
				{
					myPhase = Phase::BackToTheYard;
				}
				return;
			case Phase::BackToTheYard:
				WalkInto(position, PortalOfIndex(0));
				myPhase = Level::GetName() == "Level 1" ? Phase::HomeAgain : myPhase;
				return;
			case Phase::HomeAgain:
				WalkInto(position, HomeYard::ourPortalHome + Vector3f(0.0f, 0.0f, -200.0f));
				if (Level::GetName() == "Hub")
				{
					mySteering.Stop();
					myLaterVisit = LaterVisit{ state, FindPosition("Crystal1"), FindPosition("Crystal").has_value() };
					myPhase = Phase::Done;
				}
				return;
			case Phase::Done:
				return;
			}
		}

		// Only while the level is in play: a portal's fade and the next scene take a while.
		void WalkInto(const Vector3f& aPosition, const Vector3f& aTarget)
		{
			if (Player::GetInstance()->GetStateMachine()->GetState() == PlayerStateId::Walk)
			{
				mySteering.Towards(aPosition, aTarget);
			}
			else
			{
				mySteering.Stop();
			}
		}

		void ReadSequence(Player& aPlayer)
		{
			HomeReading reading;
			reading.seconds = static_cast<float>(mySequenceMeetings++) * ourFrameStep;
			reading.state = aPlayer.GetStateMachine()->GetState();
			reading.playerShown = aPlayer.GetGameObject()->GetComponent<MeshRenderer>()->IsEnabled();
			reading.smoke = aPlayer.GetGameObject()->GetComponent<ParticleSystem>()->IsEnabled();
			reading.returning = FindPosition("Crystal");
			reading.collected = Statistic(PlayerStatsKey::CollectedKeystone);
			Ptr<Transform> camera = Camera::GetMainCamera()->GetTransform();
			reading.camera = camera->GetWorldPosition();
			reading.cameraTurn = camera->GetLocalRotation();
			// Black from 5.5 s to 6 s, clear again by 6.5 s: read inside that half second and after.
			for (const float seconds : { 5.75f, 6.9f })
			{
				if (std::abs(reading.seconds - seconds) < ourFrameStep / 2.0f)
				{
					reading.brightest = Brightest(Platform::ReadBackBuffer(Vesk::DX11::SwapChain));
				}
			}
			myReadings.push_back(reading);
		}

		static int& Statistic(const PlayerStatsKey& aKey)
		{
			return Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(aKey);
		}

		MountedTestLevel myData{ HomeYard::ourName, "Level 1" };
		IntoTheGame myWay{ "Level 1", 1 };
		Steering mySteering;
		Phase myPhase = Phase::IntoTheYard;
		bool myTookTheKeystone = false;
		int mySequenceMeetings = 0;
		std::vector<HomeReading> myReadings;
		std::optional<LaterVisit> myLaterVisit;
	};
}

// The first keystone, taken in "Level 1" and carried through its portal home, plays the hub's
// next-level sequence: under the wide shot the keystone flies home along its line, rests on the
// pedestal from 3 s while the camera has moved in, the screen dips to black, and the player, hidden
// with its smoke until 5.5 s, walks after 6 s with nothing left collected. The next visit to the
// hub shows the keystone on the pedestal at once, with nothing flying, and the player walking.
TEST(KeystoneHomeWholeGame, AKeystoneBroughtHomeFliesOntoThePedestalAndStaysThere)
{
	KeystoneHomeRun run;
	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_EQ(UnexpectedErrors(result), "");
	EXPECT_TRUE(run.TookTheKeystone());
	ASSERT_FALSE(run.GetReadings().empty()) << "the hub never played the sequence";

	const HomeReading& wide = run.At(0.5f);
	EXPECT_LT((wide.camera - ourHomeWideShot).Length(), 0.5f);
	EXPECT_LT((wide.cameraTurn - ourHomeWideShotTurn).Length(), 0.5f);
	const HomeReading& flying = run.At(2.0f);
	ASSERT_TRUE(flying.returning.has_value()) << "no keystone flies home";
	const Vector3f way = ourPedestal - ourFirstKeystoneStart;
	const float along = (*flying.returning - ourFirstKeystoneStart).Dot(way) / way.Dot(way);
	EXPECT_GE(along, (flying.seconds - 1.0f) * 0.5f - 1e-3f);
	EXPECT_LE(along, (flying.seconds - 1.0f + ourSequenceFrameLag) * 0.5f + 1e-3f);
	const HomeReading& close = run.At(2.95f);
	EXPECT_LT((close.camera - ourCloseShot).Length(), 30.0f);
	EXPECT_LT((close.cameraTurn - ourCloseShotTurn).Length(), 0.5f);

	int walkingFrom = -1;
	for (std::size_t index = 0; index < run.GetReadings().size(); ++index)
	{
		const HomeReading& reading = run.GetReadings()[index];
		if (reading.seconds < 5.5f - ourSequenceFrameLag)
		{
			EXPECT_FALSE(reading.playerShown) << reading.seconds << " s";
			EXPECT_FALSE(reading.smoke) << reading.seconds << " s";
		}
		if (reading.seconds > 5.5f + ourFrameStep)
		{
			EXPECT_TRUE(reading.playerShown) << reading.seconds << " s";
			EXPECT_TRUE(reading.smoke) << reading.seconds << " s";
		}
		if (reading.seconds > 3.0f + ourFrameStep && reading.returning.has_value())
		{
			EXPECT_LT((*reading.returning - ourPedestal).Length(), 0.5f) << reading.seconds << " s";
		}
		if (reading.seconds < 6.0f - ourSequenceFrameLag)
		{
			EXPECT_EQ(reading.state, PlayerStateId::NextLevel) << reading.seconds << " s";
			EXPECT_EQ(reading.collected, 1) << reading.seconds << " s";
		}
		walkingFrom = walkingFrom < 0 && reading.state == PlayerStateId::Walk ? static_cast<int>(index) : walkingFrom;
	}
	ASSERT_GE(walkingFrom, 0) << "the player never walked after the sequence";
	const HomeReading& walking = run.GetReadings()[static_cast<std::size_t>(walkingFrom)];
	EXPECT_LE(walking.seconds, 6.0f + 3.0f * ourFrameStep);
	EXPECT_EQ(walking.collected, 0);
	EXPECT_TRUE(run.At(6.9f).returning.has_value()) << "the keystone that came home is gone";
	EXPECT_LE(run.At(5.75f).brightest, 2) << "the screen is not black at 5.75 s";
	EXPECT_GT(run.At(6.9f).brightest, 40) << "the screen stayed dark after the sequence";

	ASSERT_TRUE(run.GetLaterVisit().has_value());
	const LaterVisit& later = *run.GetLaterVisit();
	EXPECT_EQ(later.state, PlayerStateId::Walk);
	ASSERT_TRUE(later.firstPedestalKeystone.has_value()) << "no \"Crystal1\" on the next visit";
	EXPECT_LT((*later.firstPedestalKeystone - ourPedestal).Length(), 0.5f);
	EXPECT_FALSE(later.returningKeystone);
}
