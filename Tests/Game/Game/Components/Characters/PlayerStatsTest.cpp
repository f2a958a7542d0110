/*
 * Writes a player document into a temporary folder, makes that folder the working directory, and
 * checks what a newly added PlayerStats component holds on its blackboard. Values are read back by
 * key and type, and a read with the wrong type must assert.
 */
#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "AssertionCatcher.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

class PlayerStatsTest : public ObjectModelTest
{
protected:
	static std::filesystem::path WriteDocument(const TemporaryFolder& aFolder)
	{
		// Every statistic different, so that a value under a wrong key shows.
		aFolder.Write("Json/Data/PlayerBase.json", R"({
			"stats": { "health": 4, "maxHealth": 6, "ammo": 2, "maxAmmo": 7, "currency": 30, "damage": 100,
				"movementSpeed": 612.5 },
			"reticle": { "interestPointWeightIdle": 0.5, "interestPointWeightAiming": 1.5, "range": [700, 700] } })");
		return aFolder.GetPath();
	}

	TemporaryFolder myFolder;
	// Members are built in declaration order, so the folder exists when this writes the document
	// into it, and the document is there before the parser is built. Moving the folder below this
	// line would break that.
	ScopedWorkingDirectory myWorkingDirectory{ WriteDocument(myFolder) };
	JsonParser myParser;
};

TEST_F(PlayerStatsTest, AwakeStoresEachStatisticUnderItsKeyWithItsType)
{
	PlayerStats::Statistics& statistics = Create("Player")->AddComponent<PlayerStats>()->GetBlackboard();

	// The document has no entry for the last two keys, so their 0 is the starting value.
	const std::pair<PlayerStatsKey, int> integers[] = { { PlayerStatsKey::Health, 4 }, { PlayerStatsKey::MaxHealth, 6 },
		{ PlayerStatsKey::Ammo, 2 }, { PlayerStatsKey::MaxAmmo, 7 }, { PlayerStatsKey::Currency, 30 },
		{ PlayerStatsKey::Damage, 100 }, { PlayerStatsKey::CollectedKeystone, 0 }, { PlayerStatsKey::KeystoneProgress, 0 } };
	for (const auto& [key, value] : integers)
	{
		EXPECT_EQ(statistics.Get<int>(key), value) << "key " << static_cast<int>(key);
	}
	EXPECT_EQ(statistics.Get<float>(PlayerStatsKey::MovementSpeed), 612.5f);
	EXPECT_FALSE(statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked));

	// A stored float is not converted for a reader asking for int, nor a bool or an int for the
	// other type.
	EXPECT_ASSERTION(statistics.Get<int>(PlayerStatsKey::MovementSpeed), "Incorrect type!");
	EXPECT_ASSERTION(statistics.Get<int>(PlayerStatsKey::RangedAttackUnlocked), "Incorrect type!");
	EXPECT_ASSERTION(statistics.Get<float>(PlayerStatsKey::Damage), "Incorrect type!");
}
