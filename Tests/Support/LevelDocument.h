#pragma once

#include "Game/Engine/Other/RapidJson.h"
#include "Game/Game/Scene Loader/SceneObjectTag.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

// What a level's scene document asks the loader to build, read straight from the file so that a
// test can hold the built world against it: every entry is counted, children included, as the
// loader visits them all.
class LevelDocument
{
public:
	// "Json/Scenes/<level>.json" under the data folder.
	explicit LevelDocument(const std::string& aLevel, const std::filesystem::path& aDataFolder = TARNWICK_DATA_DIR)
	{
		std::ifstream file(aDataFolder / "Json/Scenes" / (aLevel + ".json"));
		const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
		rapidjson::Document document;
		document.Parse(text.c_str());
		myIsRead = !document.HasParseError() && document.IsObject() && document.HasMember("gameObjects") &&
			document["gameObjects"].IsArray();
		if (myIsRead)
		{
			for (const rapidjson::Value& entry : document["gameObjects"].GetArray())
			{
				Visit(entry);
			}
		}
	}

	bool IsRead() const { return myIsRead; }
	int GetEntryCount() const { return myEntries; }

	int Count(const SceneObjectTag& aTag) const
	{
		const auto found = myTags.find(aTag);
		return found == myTags.end() ? 0 : found->second;
	}

	// Each level portal as (index, destination).
	const std::multiset<std::pair<std::uint32_t, std::string>>& GetPortals() const { return myPortals; }
	// The "goID" of every gate, and of every spawner.
	const std::multiset<std::uint32_t>& GetGateIds() const { return myGateIds; }
	const std::multiset<std::uint32_t>& GetSpawnerIds() const { return mySpawnerIds; }

private:
	void Visit(const rapidjson::Value& anEntry)
	{
		++myEntries;
		const SceneObjectTag tag = static_cast<SceneObjectTag>(anEntry["tag"].GetInt());
		++myTags[tag];
		if (tag == SceneObjectTag::PortalLevel)
		{
			myPortals.emplace(anEntry["portalIndex"].GetUint(), anEntry["portalTo"].GetString());
		}
		if (tag == SceneObjectTag::Gate || tag == SceneObjectTag::Spawner)
		{
			(tag == SceneObjectTag::Gate ? myGateIds : mySpawnerIds).insert(static_cast<std::uint32_t>(anEntry["goID"].GetInt()));
		}
		if (anEntry.HasMember("children"))
		{
			for (const rapidjson::Value& child : anEntry["children"].GetArray())
			{
				Visit(child);
			}
		}
	}

	bool myIsRead = false;
	int myEntries = 0;
	std::map<SceneObjectTag, int> myTags;
	std::multiset<std::pair<std::uint32_t, std::string>> myPortals;
	std::multiset<std::uint32_t> myGateIds;
	std::multiset<std::uint32_t> mySpawnerIds;
};
