/*
 * Checks that the files the shipped levels need can be found, in two ways. One test takes the
 * model and texture named by each entry; the other gathers the tags in play, enemies sent by
 * spawners included, and looks up the files listed for those tags in a table kept by hand. Both go
 * through IsShipped, and sounds must also appear in data/sounds.txt. When a prefab or component
 * starts to load another file, its row in the table has to be extended, as nothing here reads the
 * game's code.
 */
#include "LevelDocument.h"

#include "Platform/System/FileSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

// What the shipped levels show and play is shipped: a model or texture the game does not find draws
// the error texture, and a sound outside the list the sound content test checks may play silence.
// The files are looked up as the game looks them up, whatever the case of their names.
namespace
{
	using namespace LevelDocument;

	// One row of the table: the tag that selects it, a name used only in failure messages, and
	// paths relative to the data folder.
	struct ObjectFiles
	{
		int tag;
		const char* object;
		std::vector<std::string> files;
	};

	// These shared lists must stay above ourObjectFiles, which copies them while it is being
	// initialised: within one source file such variables are set up in the order they are written.
	const std::vector<std::string> ourCurrencyPickup = { "Models/Pickups/currency.fbx", "Sprites/UI_currency.dds", "Sound/Pickup_01.wav" };
	const std::vector<std::string> ourHealthPickup = { "Models/Props/Upgrade Station/sm_intro_drop.fbx",
		"Models/Props/Upgrade Station/T_Intro_drop.dds", "Sound/Health_Pickup.wav" };
	// What both kinds of enemy load; each kind's own row adds its model, data, textures and
	// sounds.
	const std::vector<std::string> ourEnemy = { "Textures/T_Default_N.dds", "Textures/T_Default_M.dds", "Sound/Sword_Hitting.wav",
		"Json/Particle Systems/Blood Splatter.json", "Json/Particle Systems/Destroy Smoke.json" };

	// Takes the first list by value and appends the others to that copy, so the shared lists stay
	// as they are. Order is kept and a path named twice stays twice.
	std::vector<std::string> Joined(std::vector<std::string> aFiles, const std::vector<std::vector<std::string>>& someMore)
	{
		for (const std::vector<std::string>& more : someMore)
		{
			aFiles.insert(aFiles.end(), more.begin(), more.end());
		}
		return aFiles;
	}

	// What each level object's prefab and components load beyond the level's entry, by tag.
	const std::vector<ObjectFiles> ourObjectFiles = {
		{ 4, "crate", Joined({ "Textures/T_CrateDamaged.dds", "Sound/Wood-Break.wav", "Json/Particle Systems/Destroy Smoke.json" },
						  { ourCurrencyPickup, ourHealthPickup }) },
		{ 5, "currency crystal", Joined({ "Models/Props/crystal/sm_Crystal_02.fbx", "Models/Props/crystal/sm_Crystal_03.fbx",
									 "Textures/T_Crystal_01.dds", "Sound/Crystal-break.wav" },
									 { ourCurrencyPickup }) },
		{ 6, "level portal", { "Models/Tile/sm_portal_small.fbx", "Textures/T_Portal.dds", "Sound/Portal.wav" } },
		{ 7, "spawner", { "Json/Particle Systems/Spawner Smoke.json" } },
		{ 8, "big portal", { "Models/Tile/sm_portal_big.fbx", "Textures/T_Portal.dds" } },
		{ 9, "gate", { "Sound/Gate.wav" } },
		{ 10, "switch", { "Textures/T_Switch_Active.dds", "Textures/T_Switch_Deactivated.dds", "Sound/Switch.wav",
							"Json/Particle Systems/Magic Trail.json", "Json/Particle Systems/Magic Trail Source.json" } },
		{ 12, "flying enemy", Joined({ "Animations/Flying enemy/sk_flying_enemy.fbx", "Json/Data/EnemyFlying.json",
									  "Textures/T_EnemyFly_Blue.dds", "Textures/T_enemyfly.dds", "Textures/T_EnemyFly_Red.dds",
									  "Sound/Gibberish.wav", "Sound/Flying_Small.wav", "Sound/Flying_Spot.wav", "Sound/Flapping.wav",
									  "Sound/Heavy-Hit.wav", "Sound/Flying_die.wav", "Sound/Flying_die_2.wav" },
									 { ourEnemy }) },
		{ 13, "grounded enemy", Joined({ "Animations/Land enemy/sk_land_enemy_rig.fbx", "Json/Data/EnemyGrounded.json",
										"Textures/T_EnemyWaddle_Blue.dds", "Textures/T_Enemywaddle.dds", "Textures/T_EnemyWaddle_Red.dds",
										"Sound/Monster_grunt_1.wav", "Sound/Monster_grunt_2.wav", "Sound/Monster_grunt_3.wav",
										"Sound/Monster_grunt_4.wav", "Sound/Enemy_Step-2.wav", "Sound/Biting.wav", "Sound/Walking_Die.wav",
										"Sound/Walking_Die_2.wav" },
									   { ourEnemy }) },
		{ 16, "healing station", Joined({ "Models/Props/Healing Station/sm_Healing_Station_Glass.fbx",
										 "Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx",
										 "Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx",
										 "Models/Props/Healing Station/T_Healing_Station.dds", "Sound/Drain_liquid.wav" },
										{ ourHealthPickup }) },
		{ 17, "keystone", { "Json/Particle Systems/Keystone.json", "Sound/Pickup_01.wav" } },
		{ 18, "currency gate", { "Sound/Currency_Gate_Hit.wav", "Sound/Currency_Gate_Rumble.wav", "Sprites/UI_currency_unlock.dds" } },
	};

	bool IsShipped(const std::string& aPath)
	{
		// An empty path is turned down first, because joined to ourData it would name the data
		// folder itself rather than a file.
		return !aPath.empty() && Platform::FindFile((ourData / aPath).string()).has_value();
	}

	std::set<std::string> ReadSoundList()
	{
		// One path to a line, kept exactly as written. If the list cannot be opened the set is
		// empty, and every sound looked up in it then fails.
		std::ifstream file(ourData / "sounds.txt");
		std::set<std::string> paths;
		for (std::string line; std::getline(file, line);)
		{
			paths.insert(line);
		}
		return paths;
	}

	// Every tag that builds an object in a shipped level, and the enemy tags its spawners send.
	std::set<int> TagsInPlay()
	{
		// A set, since many entries share a tag and only its presence matters.
		std::set<int> tags;
		for (const std::string& name : ourShipped)
		{
			const SceneFile level(name, ourData / "Json/Scenes");
			for (const Placed& placed : level.GetPlaced())
			{
				tags.insert(placed.tag);
				if (placed.tag == 7)
				{
					for (const rapidjson::Value& enemy : (*placed.entry)["enemies"].GetArray())
					{
						// A spawner stores the kind of enemy as a type, not a tag: 0 stands for
						// the flying enemy, tag 12, and any other value for the grounded one, tag
						// 13. This brings in the files of enemies that are not placed in any level
						// themselves.
						tags.insert(enemy["type"].GetInt() == 0 ? 12 : 13);
					}
				}
			}
		}
		return tags;
	}
}

TEST(LevelFiles, EveryModelAndTextureALevelNamesIsShipped)
{
	for (const std::string& name : ourShipped)
	{
		const SceneFile level(name, ourData / "Json/Scenes");
		ASSERT_TRUE(level.IsRead()) << name;
		for (const Placed& placed : level.GetPlaced())
		{
			const rapidjson::Value& entry = *placed.entry;
			if (!entry.HasMember("mesh"))
			{
				continue;
			}
			const std::string where = name + ": " + placed.place;
			EXPECT_TRUE(IsShipped(entry["mesh"].GetString())) << where << ": no model " << entry["mesh"].GetString();
			// An empty texture fails here, which is why the message puts the name in quotes.
			EXPECT_TRUE(IsShipped(entry["texture"].GetString())) << where << ": no texture '" << entry["texture"].GetString() << "'";
		}
	}
}

TEST(LevelFiles, WhatTheLevelsObjectsLoadIsShipped)
{
	const std::set<int> tags = TagsInPlay();
	const std::set<std::string> sounds = ReadSoundList();
	for (const ObjectFiles& object : ourObjectFiles)
	{
		// Objects that no shipped level uses are passed over, so their files may be absent.
		// Placing one in a level brings its row into force.
		if (!tags.contains(object.tag))
		{
			continue;
		}
		for (const std::string& file : object.files)
		{
			EXPECT_TRUE(IsShipped(file)) << "the " << object.object << " loads " << file << ", which is not under data/";
			// Files other than .wav pass at once. The list is matched letter for letter, so a
			// sound whose name differs only in case can be found on disk and still fail here.
			EXPECT_TRUE(!file.ends_with(".wav") || sounds.contains(file))
				<< "the " << object.object << " plays " << file << ", which data/sounds.txt does not list";
		}
	}
}
