/*
 * Seeds the player's blackboard from the JSON document in Awake; after that the numbers live in
 * memory, and whoever calls GetBlackboard changes them in place, since it returns a reference.
 */
#include "Game/Game/Components/Characters/PlayerStats.h"

#include "Game/Engine/Other/JsonParser.h"

namespace
{
	const std::string ourDocument = "Json/Data/PlayerBase";

	int ReadInt(const std::string& aPath)
	{
		return JsonParser::Get(ourDocument, aPath).GetInt();
	}
}

void PlayerStats::Awake()
{
	myStatistics.Set(PlayerStatsKey::Health, ReadInt("stats/health"));
	myStatistics.Set(PlayerStatsKey::MaxHealth, ReadInt("stats/maxHealth"));
	myStatistics.Set(PlayerStatsKey::Ammo, ReadInt("stats/ammo"));
	myStatistics.Set(PlayerStatsKey::MaxAmmo, ReadInt("stats/maxAmmo"));
	myStatistics.Set(PlayerStatsKey::Currency, ReadInt("stats/currency"));
	myStatistics.Set(PlayerStatsKey::Damage, ReadInt("stats/damage"));
	// The cast keeps the entry a float, as PlayerStatsKey lists it; GetDouble alone would hand Set
	// a double.
	myStatistics.Set(PlayerStatsKey::MovementSpeed, static_cast<float>(JsonParser::Get(ourDocument, "stats/movementSpeed").GetDouble()));
	myStatistics.Set(PlayerStatsKey::CollectedKeystone, 0);
	myStatistics.Set(PlayerStatsKey::KeystoneProgress, 0);
	myStatistics.Set(PlayerStatsKey::RangedAttackUnlocked, false);
}

PlayerStats::Statistics& PlayerStats::GetBlackboard()
{
	return myStatistics;
}
