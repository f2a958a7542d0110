#include "GameRun.h"
#include "IntoTheGame.h"
#include "LevelDocument.h"
#include "MainMenuTour.h"
#include "PlayerPosition.h"
#include "PortalArrival.h"
#include "ShownUi.h"
#include "Tour.h"
#include "TourRun.h"

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Scene Loader/SceneObjectTag.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Three seconds of standing still after the fade in.
	constexpr int ourStandingMeetings = 90;
	// How far the player may stand from the spot, and move while standing: a settle onto the floor,
	// not a slide or a fall.
	constexpr float ourSpotReach = 5.0f;
	constexpr float ourFloorBelowSpot = 25.0f;
	constexpr float ourDrift = 2.0f;

	// Each object the loader builds for a tag, by the name the game looks it up by.
	struct NamedTag
	{
		SceneObjectTag tag;
		const char* name;
	};

	constexpr std::array<NamedTag, 14> ourNamedTags = { {
		{ SceneObjectTag::Crate, "Crate" },
		{ SceneObjectTag::CurrencyCrystal, "Currency Crystal" },
		{ SceneObjectTag::PortalLevel, "PortalLevel" },
		{ SceneObjectTag::Spawner, "Spawner" },
		{ SceneObjectTag::PortalBig, "PortalBig" },
		{ SceneObjectTag::Gate, "Gate" },
		{ SceneObjectTag::Switch, "Switch" },
		{ SceneObjectTag::EnemyFlying, "Enemy Flying" },
		{ SceneObjectTag::EnemyGrounded, "Enemy Grounded" },
		{ SceneObjectTag::HealthUpgrade, "Health Upgrade" },
		{ SceneObjectTag::WaveRoom, "Wave Room" },
		{ SceneObjectTag::HealingStation, "HealingStation" },
		{ SceneObjectTag::Keystone, "Keystone" },
		{ SceneObjectTag::CurrencyGate, "Currency Gate" },
	} };

	// The hub last: the player's first visit there would play the opening sequence.
	const std::array<std::string, 4> ourLevels = { "Level 1", "Level 2", "Level 3", "Hub" };

	// What the run saw of one level: the built world as it stood when the screen had faded in, and
	// the player after standing there.
	struct LevelVisit
	{
		std::optional<PortalArrival> arrival;
		Vector3f playerOnArrival;
		Vector3f playerAfterStanding;
		bool groundedAfterStanding = false;
		std::map<std::string, int> named;
		std::multiset<std::pair<std::uint32_t, std::string>> portals;
		std::multiset<std::uint32_t> gateIds;
		std::multiset<std::uint32_t> spawnerIds;
	};

	void ReadArrival(LevelVisit& aVisit)
	{
		aVisit.arrival = FindPortalArrival(0);
		aVisit.playerOnArrival = PlayerPosition();
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			++aVisit.named[object->GetName()];
		}
		for (Ptr<LevelPortal>& portal : Level::GetPortals())
		{
			aVisit.portals.emplace(portal->GetIndex(), portal->GetDestination());
		}
		for (Ptr<Gate>& gate : Level::GetGates())
		{
			aVisit.gateIds.insert(gate->GetId());
		}
		for (Ptr<Spawner>& spawner : Level::GetSpawners())
		{
			aVisit.spawnerIds.insert(spawner->GetId());
		}
	}

	float HorizontalDistance(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return std::hypot(aTo.x - aFrom.x, aTo.z - aFrom.z);
	}

	// What the level's document asks the loader to build, in the terms the visit reads.
	struct DocumentObjects
	{
		std::map<SceneObjectTag, int> tags;
		std::multiset<std::pair<std::uint32_t, std::string>> portals;
		std::multiset<std::uint32_t> gateIds;
		std::multiset<std::uint32_t> spawnerIds;
	};

	DocumentObjects ReadDocument(const LevelDocument::SceneFile& aLevel)
	{
		DocumentObjects objects;
		for (const LevelDocument::Placed& placed : aLevel.GetPlaced())
		{
			const SceneObjectTag tag = static_cast<SceneObjectTag>(placed.tag);
			const rapidjson::Value& entry = *placed.entry;
			++objects.tags[tag];
			if (tag == SceneObjectTag::PortalLevel)
			{
				objects.portals.emplace(entry["portalIndex"].GetUint(), entry["portalTo"].GetString());
			}
			if (tag == SceneObjectTag::Gate || tag == SceneObjectTag::Spawner)
			{
				(tag == SceneObjectTag::Gate ? objects.gateIds : objects.spawnerIds).insert(static_cast<std::uint32_t>(entry["goID"].GetInt()));
			}
		}
		return objects;
	}

	void ExpectMatchesItsDocument(const std::string& aLevel, const LevelVisit& aVisit)
	{
		SCOPED_TRACE(aLevel);
		const LevelDocument::SceneFile file(aLevel, LevelDocument::ourData / "Json/Scenes");
		ASSERT_TRUE(file.IsRead());
		const DocumentObjects document = ReadDocument(file);
		for (const NamedTag& named : ourNamedTags)
		{
			const auto built = aVisit.named.find(named.name);
			const auto placed = document.tags.find(named.tag);
			EXPECT_EQ(built == aVisit.named.end() ? 0 : built->second, placed == document.tags.end() ? 0 : placed->second)
				<< "objects named " << named.name;
		}
		EXPECT_EQ(aVisit.portals, document.portals);
		EXPECT_EQ(aVisit.gateIds, document.gateIds);
		EXPECT_EQ(aVisit.spawnerIds, document.spawnerIds);
	}

	void ExpectStandingAtTheArrivalSpot(const std::string& aLevel, const LevelVisit& aVisit)
	{
		SCOPED_TRACE(aLevel);
		ASSERT_TRUE(aVisit.arrival.has_value()) << "no portal 0";
		const Vector3f spot = aVisit.arrival->spot;
		EXPECT_LT(HorizontalDistance(aVisit.playerOnArrival, spot), ourSpotReach);
		EXPECT_LE(aVisit.playerOnArrival.y, spot.y + ourSpotReach);
		EXPECT_GE(aVisit.playerOnArrival.y, spot.y - ourFloorBelowSpot) << "the player fell on arrival";
		EXPECT_TRUE(aVisit.groundedAfterStanding) << "the player does not stand on floor";
		EXPECT_LT((aVisit.playerAfterStanding - aVisit.playerOnArrival).Length(), ourDrift)
			<< "the player moved from (" << aVisit.playerOnArrival.x << ", " << aVisit.playerOnArrival.y << ", "
			<< aVisit.playerOnArrival.z << ") to (" << aVisit.playerAfterStanding.x << ", " << aVisit.playerAfterStanding.y
			<< ", " << aVisit.playerAfterStanding.z << ") while standing";
	}
}

// A player opens each shipped level in turn from the level select with the mouse, stands still for
// a few seconds, and goes back through the pause menu's Main Menu. In each the player lands on floor
// at the spot of portal 0 and stays there, the objects built match what the level's document holds,
// and nothing reaches the error stream.
TEST(ShippedLevelsWholeGame, EachLevelOpensFromTheLevelSelectWithThePlayerStandingAtItsArrivalSpot)
{
	std::map<std::string, LevelVisit> visits;
	Tour tour;
	SkipTheLogos(tour);
	for (const std::string& level : ourLevels)
	{
		LevelVisit& visit = visits[level];
		tour.ClickNamed("Level Select Button").WaitFor("the level select", [] { return IsShown("Level Select Menu"); });
		tour.ClickNamed(level + " Button");
		tour.WaitFor(level + " faded in", [level] { return IntoTheGame::IsPlaying(level); }, 300);
		tour.Do("read " + level, [&visit] { ReadArrival(visit); });
		tour.Idle(ourStandingMeetings);
		tour.Do("read the player standing", [&visit] {
			visit.playerAfterStanding = PlayerPosition();
			visit.groundedAfterStanding = Player::GetInstance()->GetCharacterPhysics()->IsGrounded();
		});
		tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE).WaitFor("the pause menu", [] { return IsShown("Pause Menu"); });
		tour.ClickLabelled("Main Menu").WaitFor("the main menu at rest", IsMenuAtRest, 300);
	}
	tour.Click("Quit Button", [] { return FindShownElement<UiElement>("Quit Button"); }, false).ThenTheGameEnds();

	const GameRunResult result = RunTour(tour, TARNWICK_DATA_DIR, std::chrono::seconds(240), SeededHooks(20));

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_TRUE(tour.IsFinished());
	EXPECT_EQ(UnexpectedErrors(result), "");
	for (const std::string& level : ourLevels)
	{
		ExpectStandingAtTheArrivalSpot(level, visits[level]);
		ExpectMatchesItsDocument(level, visits[level]);
	}
}
