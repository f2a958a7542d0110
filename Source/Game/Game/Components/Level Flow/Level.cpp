/*
 * Keeps the level's name and object lists behind static accessors that reach the single live
 * instance, so a Level must exist before they are called. Start acts only in the hub, and the name
 * and portals must be filled in before it runs.
 */
#include "Game/Game/Components/Level Flow/Level.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"
#include "Platform/System/Assert.h"

#include <cstdint>

Level* Level::ourInstance = nullptr;

Level::Level()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Level::~Level()
{
	ourInstance = nullptr;
}

std::string& Level::GetName()
{
	return GetInstance().myName;
}

std::vector<Ptr<LevelPortal>>& Level::GetPortals()
{
	return GetInstance().myPortals;
}

std::vector<Ptr<Gate>>& Level::GetGates()
{
	return GetInstance().myGates;
}

std::vector<Ptr<Spawner>>& Level::GetSpawners()
{
	return GetInstance().mySpawners;
}

void Level::Start()
{
	if (myName != "Hub")
	{
		return;
	}
	PlayerStats::Statistics& statistics = Player::GetInstance()->GetStats()->GetBlackboard();
	const int keystones = statistics.Get<int>(PlayerStatsKey::KeystoneProgress);
	for (Ptr<LevelPortal>& portal : myPortals)
	{
		// With 1 keystone, portals 0 and 1 open and portal 2 stays closed. The comparison is made
		// in signed 64 bits.
		portal->SetOpen(static_cast<std::int64_t>(portal->GetIndex()) <= keystones);
	}
	// A reference into the statistics: setting it below is what stops the announcement from coming
	// again.
	bool& rangedAttackUnlocked = statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked);
	if (keystones >= 1 && !rangedAttackUnlocked)
	{
		rangedAttackUnlocked = true;
		GameObjectManager::Instantiate<RangedAttackUnlockedUiPrefab>({}, {});
	}
}

Level& Level::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return *ourInstance;
}
