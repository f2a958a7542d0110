/*
 * Checks level scene documents entry by entry against what the game's code relies on, then loads
 * the levels through the game's own loader. The LevelContent fixture opens one document per level,
 * and its tests walk the placed entries, whose position, yaw, steps and collider boxes are already
 * worked out, choosing the rules by each entry's tag. The plain tests cover single levels: the
 * hub, the sun's depth range over the shipped levels, and the fight yard against its header. The
 * document tests need no running game; the two that call LoadScene first start a SteppedWorld on a
 * prepared data folder and add a Level and a Camera.
 */
#include "FightYard.h"
#include "FightYardFolder.h"
#include "LevelDocument.h"
#include "MirroredFolder.h"
#include "SteppedWorld.h"

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/math/MatrixFunctions.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The shipped levels (and the tests' own levels, made by the same pipeline): what the game relies on
// in their scene documents and walk grids. Each failure names the level and the entry's place.
namespace
{
	using CommonUtilities::Vector3f;
	using namespace LevelDocument;
}

// Each test of this fixture runs once per LevelFile, with its own freshly read document, so no
// state passes from level to level.
class LevelContent : public testing::TestWithParam<LevelFile>
{
protected:
	// A fatal failure here keeps the test body from running, so the bodies can walk the entries
	// without asking again whether the document was read.
	void SetUp() override { ASSERT_TRUE(myLevel.IsRead()) << GetParam().name << ": no readable scene document"; }

	// Built in the fixture's constructor, where GetParam() is already valid, and so before SetUp
	// looks at it.
	SceneFile myLevel{ GetParam().name, GetParam().folder };
};

// The rules that hold whatever an entry is: its turn, its height, its reach, and the files it
// draws with. The checks are all EXPECTs, so one run reports every broken entry of the level.
TEST_P(LevelContent, EntriesMeetTheRulesOfTheLoader)
{
	for (const Placed& placed : myLevel.GetPlaced())
	{
		const rapidjson::Value& entry = *placed.entry;
		const std::string where = myLevel.GetName() + ": " + placed.place;
		// Compared exactly: -0.0 passes, but the slightest tilt about X or Z fails.
		EXPECT_EQ(entry["rotation"][0].GetFloat(), 0.0f) << where << ": levels turn only about Y";
		EXPECT_EQ(entry["rotation"][2].GetFloat(), 0.0f) << where << ": levels turn only about Y";
		if (placed.isChild)
		{
			// This reads the entry's own position, which for a child is local, while the checks
			// further down use placed.position.
			EXPECT_GE(entry["position"][1].GetFloat(), 0.0f) << where << ": a child's local y is below 0";
		}
		if (ReadsSteps(placed.tag))
		{
			EXPECT_TRUE(placed.steps >= 0 && placed.steps <= 3) << where << ": rotationSteps " << placed.steps;
			// The yaw in quarter turns. A yaw of 180 gives 2 and passes the next check; 45 gives
			// 0.5, which differs from its rounded value and fails.
			const float quarters = placed.yaw / 90.0f;
			EXPECT_EQ(quarters, std::round(quarters)) << where << ": yaw " << placed.yaw << " with colliders";
			// The remainder of a negative number is negative in C++, so 4 is added before the
			// second remainder. Yaw -90 gives -1, then 3, and must come with 3 steps; yaw 450
			// gives 5, then 1.
			EXPECT_EQ(((static_cast<int>(std::round(quarters)) % 4) + 4) % 4, placed.steps)
				<< where << ": rotationSteps does not match yaw " << placed.yaw;
		}
		EXPECT_FALSE(placed.tag == 15 && entry.HasMember("mesh")) << where << ": a wave room takes no mesh";
		if (!placed.boxes.empty())
		{
			// Only entries with colliders are held to this; one that is only drawn may lie lower.
			EXPECT_GE(placed.position.y, 0.0f) << where << ": its colliders would be switched off below 0";
		}
		for (const Box& box : placed.boxes)
		{
			// Triggers are exempt. A solid may start below 0 as long as its top rises above it.
			EXPECT_TRUE(box.isTrigger || box.max.y > 0.0f) << where << ": a solid top at or below 0";
			// The whole box must fit, not just its centre: one centred at x 4900 and 300 wide ends
			// at 5050 and fails. Height has no such bound here.
			EXPECT_TRUE(box.min.x >= -ourReach && box.max.x <= ourReach && box.min.z >= -ourReach && box.max.z <= ourReach)
				<< where << ": a collider beyond +-5000";
		}
		// This one covers entries without colliders as well, by their position alone.
		EXPECT_TRUE(std::abs(placed.position.x) <= ourReach && std::abs(placed.position.z) <= ourReach)
			<< where << ": beyond +-5000";
		if (entry.HasMember("mesh"))
		{
			EXPECT_TRUE(std::filesystem::is_regular_file(ourData / entry["mesh"].GetString()))
				<< where << ": no model " << entry["mesh"].GetString();
			// Whatever has a mesh must also have a texture key, though its value may be empty
			// here. For the shipped levels LevelFilesTest.cpp is stricter and wants a texture that
			// is found.
			const std::string texture = entry["texture"].GetString();
			EXPECT_TRUE(texture.empty() || std::filesystem::is_regular_file(ourData / texture))
				<< where << ": no texture " << texture;
		}
	}
}

TEST_P(LevelContent, PortalsHaveTriggersAndLeadToShippedLevels)
{
	// Gathered over the whole loop, since the portal to the hub may stand anywhere in the
	// document.
	bool hasWayToHub = false;
	for (const Placed& placed : myLevel.GetPlaced())
	{
		const std::string where = myLevel.GetName() + ": " + placed.place;
		// Tag 6 is the level portal and tag 8 the big portal. Both need a trigger, but only tag 6
		// has its destination and index read below.
		if (placed.tag != 6 && placed.tag != 8)
		{
			continue;
		}
		// Fatal, because boxes.front() below needs at least one box. It ends the test for this
		// level, so later portals go unreported until this one is mended.
		ASSERT_FALSE(placed.boxes.empty()) << where << ": a portal without colliders";
		EXPECT_TRUE(std::any_of(placed.boxes.begin(), placed.boxes.end(), [](const Box& aBox) { return aBox.isTrigger; }))
			<< where << ": a portal without a trigger";
		// A closed big portal switches off only its first collider.
		EXPECT_TRUE(placed.tag != 8 || placed.boxes.front().isTrigger) << where << ": the big portal's first collider is solid";
		if (placed.tag == 6)
		{
			const std::string destination = (*placed.entry)["portalTo"].GetString();
			// The destination must be a shipped level even when the portal stands in one of the
			// tests' own levels.
			EXPECT_TRUE(ourShipped.count(destination)) << where << ": leads to '" << destination << "'";
			EXPECT_GE((*placed.entry)["portalIndex"].GetInt(), 0) << where;
			// One portal must meet both conditions: index 0 leading to Level 1 and index 1 leading
			// to Hub do not add up to a way back.
			hasWayToHub |= (*placed.entry)["portalIndex"].GetInt() == 0 && destination == "Hub";
		}
	}
	EXPECT_TRUE(myLevel.GetName() == "Hub" || hasWayToHub) << myLevel.GetName() << ": no portal 0 leading to the hub";
	EXPECT_EQ(myLevel.GetName().find('.'), std::string::npos);
}

// The player is placed 100 to the left of the portal it arrives by: on the floor there, clear of
// every solid, and far enough from every trigger that it does not walk straight back out.
TEST_P(LevelContent, PlayerArrivesOnFloorClearOfWallsAndTriggers)
{
	// Each portal is tried as an arrival point against every box of the level, its own included.
	for (const Placed* portal : myLevel.GetPortals())
	{
		const Vector3f spot = ArrivalSpot(*portal);
		const std::string where = myLevel.GetName() + ": " + portal->place + " arrives at (" + std::to_string(spot.x) +
								  ", " + std::to_string(spot.y) + ", " + std::to_string(spot.z) + ")";
		// The spot's height is passed along with x and z because the floor is looked for relative
		// to it. The result is empty where there is none, hence the fatal check before it is
		// dereferenced.
		const std::optional<float> floor = myLevel.FloorUnder(spot.x, spot.z, spot.y);
		ASSERT_TRUE(floor.has_value()) << where << ": no floor under it";
		// The floor may lie lower than the spot by ourStepHeight at most; exactly that much still
		// passes.
		EXPECT_GE(*floor, spot.y - ourStepHeight) << where << ": the floor lies far below";
		// The centre of the player's body, raised 1 more than its radius. Its lowest point is then
		// at spot.y + 1, so a floor whose top is at spot.y does not count as a wall the player
		// stands in.
		const Vector3f body = spot + Vector3f(0.0f, ourBodyRadius + 1.0f, 0.0f);
		for (const Placed& placed : myLevel.GetPlaced())
		{
			for (const Box& box : placed.boxes)
			{
				// True when the box and the body overlap in height. Both comparisons are strict,
				// so a box that merely touches the body's top or bottom is ignored.
				const bool level = box.min.y < body.y + ourBodyRadius && box.max.y > body.y - ourBodyRadius;
				const float gap = HorizontalGap(box, spot);
				// Triggers of anything but a portal, such as a wave room, may reach over the
				// arrival spot. Solid boxes are checked whatever their tag.
				if (box.isTrigger && placed.tag != 6 && placed.tag != 8)
				{
					continue;
				}
				// Portal triggers must keep ourTriggerClearance away, solids only the body's
				// radius. A gap exactly equal to the limit passes in both checks.
				EXPECT_FALSE(level && box.isTrigger && gap < ourTriggerClearance) << where << ": " << placed.place << "'s trigger is " << gap << " away";
				EXPECT_FALSE(level && !box.isTrigger && gap < ourBodyRadius) << where << ": inside " << placed.place;
			}
		}
	}
}

// The level objects get from their entries what their code relies on: the colliders it switches off
// or that blows land on (100 above the foot, one each where a blow must count once), keys in the
// ranges that work, a floor under whatever stands or is spawned, and ids that name something.
TEST_P(LevelContent, LevelObjectsMeetTheirAuthoringRules)
{
	constexpr float blowHeight = 100.0f;
	// How far a currency gate sinks, so the highest its boxes may rise above its foot: one
	// standing at 1200 may reach up to 1610.
	constexpr float currencyGateSink = 410.0f;
	// Both bounds are included. IsInt comes first because GetInt may only be called on an integer,
	// so a level written as 1.0 or as text fails the test instead of stopping it.
	const auto isWhole = [](const rapidjson::Value& aValue, const int& aLowest, const int& aHighest) {
		return aValue.IsInt() && aValue.GetInt() >= aLowest && aValue.GetInt() <= aHighest;
	};
	const auto solid = [](const Box& aBox) { return !aBox.isTrigger; };
	// Multisets, so that an id given twice is still there twice when the ids are counted after the
	// loop; a set would swallow the duplicate.
	std::multiset<int> gateIds;
	std::multiset<int> spawnerIds;
	int keystones = 0;
	for (const Placed& placed : myLevel.GetPlaced())
	{
		const rapidjson::Value& entry = *placed.entry;
		const std::string where = myLevel.GetName() + ": " + placed.place;
		const float base = placed.position.y;
		const std::vector<Box>& boxes = placed.boxes;
		// Two cases fall through on purpose: a currency gate (18) also obeys the rules of what can
		// be struck, and a spawner (7) also needs a floor like the enemies it sends.
		switch (placed.tag)
		{
		case 18:
			for (const Box& box : boxes)
			{
				EXPECT_LE(box.max.y - base, currencyGateSink) << where << ": a currency gate taller than it sinks";
			}
			[[fallthrough]];
		case 4:
		case 10:
		case 16:
			// Fatal, since the next lines read boxes[0].
			ASSERT_EQ(boxes.size(), 1u) << where << ": one collider, so that a blow counts once";
			EXPECT_TRUE(solid(boxes[0])) << where;
			// The box must span the height of a blow: for a foot at 1200, 1300 has to lie between
			// its bottom and its top, ends included.
			EXPECT_TRUE(boxes[0].min.y <= base + blowHeight && base + blowHeight <= boxes[0].max.y) << where << ": out of a blow's reach";
			EXPECT_FALSE(placed.tag == 16 && entry.HasMember("mesh")) << where << ": the station's prefab draws it";
			break;
		case 9:
			ASSERT_FALSE(boxes.empty()) << where << ": a gate without a collider";
			// Only the first collider has to be solid; a gate may have more, and they are not
			// looked at.
			EXPECT_TRUE(solid(boxes[0])) << where << ": an open gate switches off its first collider";
			// Only collected here. A switch or wave room may come before its gate in the document,
			// so the references are resolved in a second pass.
			gateIds.insert(entry["goID"].GetInt());
			break;
		case 5:
			// Both of the two colliders must be solid as well, since each stands for one stage of
			// the crystal's breaking.
			EXPECT_EQ(boxes.size(), 2u) << where << ": a crystal loses one collider as it cracks and one as it breaks";
			EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), solid)) << where;
			EXPECT_TRUE(isWhole(entry["currencyCrystalStage"], 0, 2)) << where;
			break;
		case 17:
			++keystones;
			break;
		case 14:
			// An exact match: no floor at all fails, and so does a floor a fraction below the
			// upgrade.
			EXPECT_EQ(myLevel.FloorUnder(placed.position.x, placed.position.z, base), std::optional<float>(base))
				<< where << ": an upgrade is taken within 30 of the feet, so it stands on the floor";
			if (entry.HasMember("mesh"))
			{
				EXPECT_EQ(ReadVector(entry["scale"]), Vector3f(1.0f, 1.0f, 1.0f)) << where;
			}
			break;
		case 15:
			ASSERT_FALSE(boxes.empty()) << where << ": a wave room without its trigger";
			// The reverse of a gate: not one of the room's boxes may be solid.
			EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), solid)) << where;
			// Both lists need at least one id; a room with spawners but no gates fails too.
			EXPECT_FALSE(entry["spawners"].Empty() || entry["gates"].Empty()) << where;
			break;
		case 7:
			spawnerIds.insert(entry["goID"].GetInt());
			for (const rapidjson::Value& enemy : entry["enemies"].GetArray())
			{
				EXPECT_TRUE(isWhole(enemy["level"], 0, 2)) << where;
			}
			[[fallthrough]];
		case 12:
		case 13:
			// A spawner arrives here by fallthrough and passes on its tag alone, before enemyLevel
			// is read: its levels are in its enemies list, checked above.
			EXPECT_TRUE(placed.tag == 7 || isWhole(entry["enemyLevel"], 0, 2)) << where;
			// Any floor below will do, however deep; unlike an upgrade, an enemy need not stand
			// exactly on it.
			EXPECT_TRUE(myLevel.FloorUnder(placed.position.x, placed.position.z, base).has_value())
				<< where << ": an enemy over the void falls and never dies";
			break;
		default:
			break;
		}
	}
	// The hub may hold no keystone and any other level one at most; a level without one passes.
	EXPECT_LE(keystones, myLevel.GetName() == "Hub" ? 0 : 1) << myLevel.GetName();
	// Gates and spawners are counted apart, so a gate and a spawner may share a number. A repeated
	// id is visited, and so reported, once for each copy.
	for (const std::multiset<int>* ids : { &gateIds, &spawnerIds })
	{
		for (const int id : *ids)
		{
			EXPECT_EQ(ids->count(id), 1u) << myLevel.GetName() << ": id " << id << " twice";
		}
	}
	// The second pass, now that every id is known: a switch names one gate, a wave room lists
	// gates and spawners.
	for (const Placed& placed : myLevel.GetPlaced())
	{
		const std::string where = myLevel.GetName() + ": " + placed.place;
		if (placed.tag == 10)
		{
			EXPECT_TRUE(gateIds.contains((*placed.entry)["gateID"].GetInt())) << where << ": its gate is not in the level";
		}
		if (placed.tag != 15)
		{
			continue;
		}
		// Each list is looked up only among ids of its own kind, so a spawner's id under "gates"
		// fails even though the level has it.
		for (const auto& [key, ids] : { std::pair("gates", &gateIds), std::pair("spawners", &spawnerIds) })
		{
			for (const rapidjson::Value& id : (*placed.entry)[key].GetArray())
			{
				EXPECT_TRUE(ids->contains(id.GetInt())) << where << ": " << key << " names " << id.GetInt() << ", which is not in the level";
			}
		}
	}
}

// Test names may not contain spaces, so "Level 1" becomes "Level1". Names must also stay unique
// after this: a level called "Level1" beside "Level 1" would clash.
INSTANTIATE_TEST_SUITE_P(ShippedAndTestLevels, LevelContent, testing::ValuesIn(EveryLevel()),
	[](const testing::TestParamInfo<LevelFile>& anInfo) {
		std::string name = anInfo.param.name;
		name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
		return name;
	});

// The hub's portals 0, 1 and 2 lead to Levels 1, 2 and 3, portal 0 first: the player returns by
// the portal of the level it left, and the intro works on the first portal of the list.
TEST(LevelContentHub, PortalsLeadToTheLevelsInOrder)
{
	const SceneFile hub("Hub", ourData / "Json/Scenes");
	ASSERT_TRUE(hub.IsRead());
	const std::vector<const Placed*> portals = hub.GetPortals();
	ASSERT_FALSE(portals.empty());
	// Only portal 0 has a fixed place in the list; 1 and 2 are found by their index below and may
	// come in either order.
	EXPECT_EQ((*portals.front()->entry)["portalIndex"].GetInt(), 0) << portals.front()->place;
	const std::array<std::string, 3> destinations = { "Level 1", "Level 2", "Level 3" };
	for (int index = 0; index < 3; ++index)
	{
		const auto found = std::find_if(portals.begin(), portals.end(),
			[&](const Placed* aPortal) { return (*aPortal->entry)["portalIndex"].GetInt() == index; });
		// Fatal, because the iterator is dereferenced on the next line.
		ASSERT_NE(found, portals.end()) << "no hub portal " << index;
		EXPECT_EQ((*(*found)->entry)["portalTo"].GetString(), destinations[index]) << (*found)->place;
	}
}

// Where the player's intro and the keystones play out, the hub's floor lies at 1200, and there is
// room to walk away from portal 0.
TEST(LevelContentHub, FloorLiesAt1200WhereTheIntroAndKeystonesPlay)
{
	const SceneFile hub("Hub", ourData / "Json/Scenes");
	ASSERT_TRUE(hub.IsRead());
	// The first spot stands by itself; the other five form a cross around (-200, 400) with arms
	// 200 long.
	const std::vector<std::array<float, 2>> spots = {
		{ -2200.0f, -242.0f }, { -200.0f, 400.0f }, { -400.0f, 400.0f }, { 0.0f, 400.0f }, { -200.0f, 200.0f }, { -200.0f, 600.0f }
	};
	for (const auto& [x, z] : spots)
	{
		// The floor found must be at exactly 1200, neither a step lower nor missing.
		EXPECT_EQ(hub.FloorUnder(x, z, 1200.0f), std::optional<float>(1200.0f)) << "at (" << x << ", " << z << ")";
	}
	// The first portal in the list is portal 0, which the test above checks.
	const Placed* portal = hub.GetPortals().front();
	// Further out on the side where the player arrives. Here any floor is enough, whatever its
	// height.
	const Vector3f away = portal->position + LeftOf(portal->yaw) * 650.0f;
	EXPECT_TRUE(hub.FloorUnder(away.x, away.z, portal->position.y).has_value()) << "no room to walk from portal 0";
}

// The sun's depth map stores 16-bit depth between two planes fitted to the levels: a piece beyond
// them casts no shadow, and a floor beyond them is lit or shadowed whole. Each piece reaches at most
// as far from its place as its largest scale times the farthest corner of the largest kit piece (the
// 1000 by 1000 floor, 714), or of the backdrop (2010).
TEST(LevelContentShipped, EveryPieceLiesBetweenTheSunsDepthPlanes)
{
	const Vesk::Matrix4x4 light = Vesk::MakeRotationMatrix(DirectionalLightPrefab::ourRotation);
	// The light's viewing direction, taken from the third row of its rotation; the matrix counts
	// rows and columns from 1.
	const Vector3f forward(light(3, 1), light(3, 2), light(3, 3));
	for (const std::string& name : ourShipped)
	{
		const SceneFile level(name, ourData / "Json/Scenes");
		ASSERT_TRUE(level.IsRead()) << name;
		for (const Placed& placed : level.GetPlaced())
		{
			const rapidjson::Value& entry = *placed.entry;
			float scale = 1.0f;
			if (entry.HasMember("scale"))
			{
				const Vector3f scales = ReadVector(entry["scale"]);
				// Absolute values, because a mirrored piece has a negative scale and would
				// otherwise get too small a reach. The largest axis stands for all three.
				scale = std::max({ std::abs(scales.x), std::abs(scales.y), std::abs(scales.z) });
			}
			// A radius around the piece's place, so its own turn does not matter. A floor tile
			// scaled by 1.5 reaches 1071.
			const float reach = scale * (IsDrawnWith(entry, "Models/Kit/sm_kit_backdrop") ? 2010.0f : 714.0f);
			// The distance from the sun's position measured along its direction. The near edge,
			// depth - reach, and the far edge, depth + reach, must both lie strictly between the
			// planes.
			const float depth = (placed.position - DirectionalLightPrefab::ourPosition).Dot(forward);
			EXPECT_GT(depth - reach, ShadowPass::ourNearPlane) << name << ": " << placed.place;
			EXPECT_LT(depth + reach, ShadowPass::ourFarPlane) << name << ": " << placed.place;
		}
	}
}

// The runs over the fight yard find each object where the yard's header says it stands, with the
// ids, entries and trigger the header gives.
TEST(LevelContentFightYard, ObjectsStandWhereTheHeaderSays)
{
	const SceneFile yard(FightYard::ourName, std::filesystem::path(TARNWICK_TEST_DATA) / "Data/Levels");
	ASSERT_TRUE(yard.IsRead());
	// Finds an entry by tag and exact position, or gives nullptr. The pointer leads into the
	// yard's own list, so it is good only while yard lives.
	const auto find = [&](const int& aTag, const Vector3f& aPosition) -> const Placed* {
		const auto found = std::find_if(yard.GetPlaced().begin(), yard.GetPlaced().end(),
			[&](const Placed& aPlaced) { return aPlaced.tag == aTag && aPlaced.position == aPosition; });
		return found == yard.GetPlaced().end() ? nullptr : &*found;
	};
	struct Spot
	{
		const char* name;
		int tag;
		Vector3f position;
	};
	const Spot spots[] = {
		{ "PortalA", 6, FightYard::ourPortalA }, { "GroundedEnemyA", 13, FightYard::ourGroundedEnemyA },
		{ "FlyingEnemyA", 12, FightYard::ourFlyingEnemyA }, { "CrateA", 4, FightYard::ourCrateA },
		{ "CrystalA", 5, FightYard::ourCrystalA }, { "PortalB", 6, FightYard::ourPortalB }, { "Switch", 10, FightYard::ourSwitch },
		{ "EntranceGate", 9, FightYard::ourEntranceGate }, { "SpawnerWest", 7, FightYard::ourSpawnerWest },
		{ "SpawnerEast", 7, FightYard::ourSpawnerEast }, { "ExitGate", 9, FightYard::ourExitGate },
		{ "CrystalB", 5, FightYard::ourCrystalB }, { "CurrencyGate", 18, FightYard::ourCurrencyGate },
		{ "Keystone", 17, FightYard::ourKeystone }, { "HealingStation", 16, FightYard::ourHealingStation },
		{ "HealthUpgrade", 14, FightYard::ourHealthUpgrade },
	};
	for (const Spot& spot : spots)
	{
		EXPECT_NE(find(spot.tag, spot.position), nullptr) << spot.name << ": no entry of tag " << spot.tag << " there";
	}
	for (const Placed* portal : yard.GetPortals())
	{
		const int index = (*portal->entry)["portalIndex"].GetInt();
		ASSERT_TRUE(index == 0 || index == 1) << portal->place;
		const Vector3f arrival = index == 0 ? FightYard::ourArrivalA : FightYard::ourArrivalB;
		// The arrival spot is computed from the portal rather than stored, so it is compared
		// within 0.01 instead of exactly.
		EXPECT_LT((ArrivalSpot(*portal) - arrival).Length(), 0.01f) << portal->place;
	}

	const Placed* switchEntry = find(10, FightYard::ourSwitch);
	ASSERT_NE(switchEntry, nullptr);
	EXPECT_EQ((*switchEntry->entry)["gateID"].GetInt(), FightYard::ourEntranceGateId);
	// What a gate or spawner must carry. For gates the entries field stays 0 and is not compared,
	// as only tag 7 has an enemies list.
	struct Numbered
	{
		int tag;
		Vector3f position;
		int id;
		int entries;
	};
	for (const Numbered numbered : { Numbered{ 9, FightYard::ourEntranceGate, FightYard::ourEntranceGateId, 0 },
			 Numbered{ 9, FightYard::ourExitGate, FightYard::ourExitGateId, 0 },
			 Numbered{ 7, FightYard::ourSpawnerWest, FightYard::ourSpawnerWestId, FightYard::ourSpawnerWestEntries },
			 Numbered{ 7, FightYard::ourSpawnerEast, FightYard::ourSpawnerEastId, FightYard::ourSpawnerEastEntries } })
	{
		const Placed* placed = find(numbered.tag, numbered.position);
		ASSERT_NE(placed, nullptr);
		EXPECT_EQ((*placed->entry)["goID"].GetInt(), numbered.id) << placed->place;
		if (numbered.tag == 7)
		{
			EXPECT_EQ((*placed->entry)["enemies"].Size(), static_cast<rapidjson::SizeType>(numbered.entries)) << placed->place;
		}
	}

	// The first wave room in the document, which must have a single box. Only its extent along z
	// is compared with the header.
	const auto room = std::find_if(yard.GetPlaced().begin(), yard.GetPlaced().end(), [](const Placed& aPlaced) { return aPlaced.tag == 15; });
	ASSERT_NE(room, yard.GetPlaced().end());
	ASSERT_EQ(room->boxes.size(), 1u);
	EXPECT_EQ(room->boxes[0].min.z, FightYard::ourWaveRoomNear.z);
	EXPECT_EQ(room->boxes[0].max.z, FightYard::ourWaveRoomFar.z);
	// Keeps the order of the document, so the comparisons below fail on swapped ids as well as on
	// missing or extra ones.
	const auto ids = [&](const char* aKey) {
		std::vector<int> values;
		for (const rapidjson::Value& id : (*room->entry)[aKey].GetArray())
		{
			values.push_back(id.GetInt());
		}
		return values;
	};
	EXPECT_EQ(ids("spawners"), (std::vector<int>{ FightYard::ourSpawnerWestId, FightYard::ourSpawnerEastId }));
	EXPECT_EQ(ids("gates"), (std::vector<int>{ FightYard::ourEntranceGateId, FightYard::ourExitGateId }));
}

// Mounted in place of a level, the yard is what the game builds under that name, its gates and
// spawners listed for the wave room and the switch to find.
TEST(LevelContentFightYard, BuildsInPlaceOfALevel)
{
	// Declared before the world that reads from it, so that it is destroyed after it.
	const FightYardFolder data;
	SteppedWorld world{ { .windowSize = { 160, 90 }, .dataFolder = data.GetPath(), .emptyScenes = true } };
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	GameObjectManager::CreateGameObject("Camera", {}, {})->AddComponent<Camera>();
	// The name of the level the yard is mounted over, not the yard's own name.
	UnitySceneLoader::LoadScene("Level 1");
	std::vector<int> gates;
	for (Ptr<Gate>& gate : Level::GetGates())
	{
		gates.push_back(static_cast<int>(gate->GetId()));
	}
	// The gates must be listed in this order too, entrance before exit, just as the spawners below
	// go west before east.
	EXPECT_EQ(gates, (std::vector<int>{ FightYard::ourEntranceGateId, FightYard::ourExitGateId }));
	ASSERT_EQ(Level::GetSpawners().size(), 2u);
	EXPECT_EQ(static_cast<int>(Level::GetSpawners()[0]->GetId()), FightYard::ourSpawnerWestId);
	EXPECT_EQ(static_cast<int>(Level::GetSpawners()[1]->GetId()), FightYard::ourSpawnerEastId);
	ASSERT_EQ(Level::GetPortals().size(), 2u);
	// The second portal leads to the very name the yard is mounted under, so going through it
	// loads the yard again.
	EXPECT_EQ(Level::GetPortals()[1]->GetDestination(), "Level 1");
}

// The game's own loader accepts every level whole and builds its portals in document order.
TEST(LevelContentLoad, EveryLevelLoadsThroughTheGamesLoader)
{
	MirroredFolder data(ourData);
	for (const LevelFile& level : EveryLevel())
	{
		// Shipped levels are already in the mirrored data; only the tests' own are added, and
		// before the world starts on that folder.
		if (!ourShipped.count(level.name))
		{
			// A level is two files, its scene document and its walk grid, and both have to be put
			// in.
			for (const std::string suffix : { ".json", " Grid.bin" })
			{
				// Opened as binary so that the grid's bytes arrive unchanged; text mode may
				// translate line ends on Windows.
				std::ifstream file(level.folder / (level.name + suffix), std::ios::binary);
				data.Replace("Json/Scenes/" + level.name + suffix, { std::istreambuf_iterator<char>(file), {} });
			}
		}
	}
	SteppedWorld world{ { .windowSize = { 160, 90 }, .dataFolder = data.GetPath(), .emptyScenes = true } };
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	GameObjectManager::CreateGameObject("Camera", {}, {})->AddComponent<Camera>();
	for (const LevelFile& file : EveryLevel())
	{
		ASSERT_TRUE(UnitySceneLoader::CheckScene(file.name)) << file.name;
		// The list is shared by all loads, so it is emptied first; otherwise the count below could
		// include portals of the level before.
		Level::GetPortals().clear();
		UnitySceneLoader::LoadScene(file.name);
		// Read from the level's own folder rather than the mirror, as the measure for what the
		// loader built.
		const SceneFile document(file.name, file.folder);
		const std::vector<const Placed*> portals = document.GetPortals();
		// Fatal, because the loop below indexes both lists with the same i.
		ASSERT_EQ(Level::GetPortals().size(), portals.size()) << file.name;
		for (std::size_t i = 0; i < portals.size(); ++i)
		{
			EXPECT_EQ(Level::GetPortals()[i]->GetIndex(), static_cast<std::uint32_t>((*portals[i]->entry)["portalIndex"].GetInt()))
				<< file.name << ": " << portals[i]->place;
		}
	}
}
