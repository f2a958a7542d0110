#include "ScriptRun.h"
#include "MirroredFolder.h"
#include "PlayerInHub.h"
#include "PortalArrival.h"
#include "Steering.h"
#include "WayIntoTheGame.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{

	bool IsFading()
	{
		return !GameObjectManager::Find("Screen Fade").Expired();
	}

	// What a run saw on entering a level: where its portal 0 puts the player, and where the player
	// stood at the first meeting in it.
	struct Arrival
	{
		std::string level;
		Vector3f spot;
		Vector3f player;
	};

	// Runs the game from its start into the hub, as a player goes there, then runs the player into
	// the current level's portal 0 each time it has settled in a level, until the script says stop.
	// Game state is read only at the barrier.
	class PortalRun
	{
	public:
		// Told each arrival; returns false when the run has seen enough.
		using OnArrival = std::function<bool(const Arrival&)>;

		// With a limit, the run ends once the player has stood that many meetings at the portal.
		PortalRun(std::filesystem::path aDataFolder, OnArrival anOnArrival, const int aFrameLimit,
			const int aMeetingsAtPortalLimit = 0)
			: myDataFolder(std::move(aDataFolder)), myOnArrival(std::move(anOnArrival)), myFrameLimit(aFrameLimit),
			  myMeetingsAtPortalLimit(aMeetingsAtPortalLimit)
		{
		}

		GameRunResult Run()
		{
			return RunScript({ .dataFolder = myDataFolder, .seed = 21, .frameLimit = myFrameLimit }, [this] { AtBarrier(); },
				[this] { return myDone; });
		}

		bool IsDone() const { return myDone; }
		// Meetings at which the player stood inside the reach of the portal it ran to.
		int GetMeetingsAtThePortal() const { return myMeetingsAtPortal; }
		// Whether a fade began while the player was in the level it ran out of.
		bool HasFadedOut() const { return myFadedOut; }

	private:
		void AtBarrier()
		{
			if (myDone)
			{
				return;
			}
			if (!IsPlayerWalkingInLevel())
			{
				PushGesture(myWay.Next());
				return;
			}
			Ptr<Player> player = Player::GetInstance();
			const Vector3f position = player->GetTransform()->GetWorldPosition();
			// Every build of the game scene makes a new Level, also a rebuild of the same level; the
			// new one may take the freed address of the old, so the old one's handle tells.
			const Ptr<GameObject> levelObject = GameObjectManager::Find("Level");
			if (myLevelObject.Expired() || !(levelObject == myLevelObject))
			{
				mySteering.Stop();
				myLevelObject = levelObject;
				const std::string& level = Level::GetName();
				myPortal = FindPortalArrival(0);
				myFadeInOver = false;
				if (!myPortal)
				{
					ADD_FAILURE() << "\"" << level << "\" has no portal 0";
					myDone = true;
					return;
				}
				myDone = !myOnArrival(Arrival{ level, myPortal->spot, position });
				return;
			}
			if (!myFadeInOver)
			{
				myFadeInOver = !IsFading();
				return;
			}
			if (IsFading())
			{
				myFadedOut = true;
				mySteering.Stop();
				return;
			}
			const Vector3f toPortal = myPortal->portal - position;
			if (Vector3f(toPortal.x, 0.0f, toPortal.z).Length() < 120.0f)
			{
				++myMeetingsAtPortal;
				myDone = myMeetingsAtPortal == myMeetingsAtPortalLimit;
			}
			mySteering.Towards(position, myPortal->portal);
		}

		// The player walks in the game scene, whichever level it plays.
		static bool IsPlayerWalkingInLevel()
		{
			Ptr<Player> player = Player::GetInstance();
			return !player.Expired() && SceneManager::GetCurrentScene()->GetName() == "Game" &&
				player->GetGameObject()->IsActiveInHierarchy() && player->GetStateMachine()->GetState() == PlayerStateId::Walk;
		}

		std::filesystem::path myDataFolder;
		OnArrival myOnArrival;
		int myFrameLimit;
		int myMeetingsAtPortalLimit;
		WayIntoTheGame myWay;
		Steering mySteering;
		Ptr<GameObject> myLevelObject;
		std::optional<PortalArrival> myPortal;
		bool myFadeInOver = false;
		bool myFadedOut = false;
		int myMeetingsAtPortal = 0;
		bool myDone = false;
	};

	void ExpectAt(const Arrival& anArrival)
	{
		SCOPED_TRACE(anArrival.level);
		EXPECT_NEAR(anArrival.player.x, anArrival.spot.x, 2.0f);
		EXPECT_NEAR(anArrival.player.y, anArrival.spot.y, 5.0f);
		EXPECT_NEAR(anArrival.player.z, anArrival.spot.z, 2.0f);
	}
}

// From the menu's Play the player stands beside the hub's portal 0; running into it leads to Level 1,
// beside that level's portal 0, and running into that one back to the hub beside its portal 0.
TEST(PortalsWholeGame, RunsFromTheHubToLevelOneAndBack)
{
	std::vector<Arrival> arrivals;
	PortalRun run(
		TARNWICK_DATA_DIR,
		[&](const Arrival& anArrival) {
			arrivals.push_back(anArrival);
			return arrivals.size() < 3;
		},
		600);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_TRUE(run.IsDone()) << "the run did not come back to the hub in time";
	ASSERT_EQ(arrivals.size(), 3u);
	const char* const levels[] = { "Hub", "Level 1", "Hub" };
	for (std::size_t index = 0; index < arrivals.size(); ++index)
	{
		EXPECT_EQ(arrivals[index].level, levels[index]);
		ExpectAt(arrivals[index]);
	}
}

// A damaged Level 1 document is found when the player enters the hub's portal 0: the file and key
// are on the error stream, no fade starts, the game stays in the hub and ends normally when closed.
TEST(PortalsWholeGame, ADamagedLevelKeepsThePlayerInTheHub)
{
	const MirroredFolder data(TARNWICK_DATA_DIR);
	data.Replace("Json/Scenes/Level 1.json", R"({"gameObjects": [{"tag": "six"}]})");
	std::vector<Arrival> arrivals;
	PortalRun run(
		data.GetPath(),
		[&](const Arrival& anArrival) {
			arrivals.push_back(anArrival);
			return true;
		},
		400, 30);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_GE(run.GetMeetingsAtThePortal(), 30) << "the player never reached the portal";
	EXPECT_FALSE(run.HasFadedOut());
	ASSERT_EQ(arrivals.size(), 1u);
	EXPECT_EQ(arrivals[0].level, "Hub");
	EXPECT_NE(result.errors.find("Json/Scenes/Level 1.json"), std::string::npos) << result.errors;
	EXPECT_NE(result.errors.find("gameObjects[0].tag"), std::string::npos) << result.errors;
}
