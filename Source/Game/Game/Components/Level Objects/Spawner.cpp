/*
 * Keeps a list of enemies to make and turns one entry into a live enemy on each successful
 * SpawnNext call. Entries are not removed: myNextIndex marks the next one, so GetEntries still
 * returns the whole list after spawning.
 */
#include "Game/Game/Components/Level Objects/Spawner.h"

#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"

void Spawner::AddEnemy(const std::uint32_t& aType, const std::uint32_t& aLevel)
{
	myEntries.push_back({ aType, aLevel });
}

Ptr<GameObject> Spawner::SpawnNext()
{
	// Also covers a spawner that was given no entries, where 0 >= 0 returns the empty handle at
	// once.
	if (myNextIndex >= myEntries.size())
	{
		return {};
	}
	const SpawnEntry& entry = myEntries[myNextIndex];
	const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
	// Both branches are cast to the same handle type because the conditional expression needs one
	// common type.
	Ptr<GameObject> enemy = entry.type != 0
		? GameObjectManager::Instantiate<EnemyGroundedPrefab>(position, {}).StaticCast<GameObject>()
		: GameObjectManager::Instantiate<EnemyFlyingPrefab>(position, {}).StaticCast<GameObject>();
	Ptr<Enemy> spawned = enemy->GetComponent<Enemy>();
	spawned->SetLevel(static_cast<int>(entry.level));
	spawned->SetFromSpawner(true);
	GameObjectManager::CreateGameObject("Spawner Particles", position, {})->AddComponent<ParticleSystem>()->Load("Spawner Smoke");
	// With two entries the index goes from 0 to 1 to 2, and the third call finds nothing left.
	++myNextIndex;
	return enemy;
}

void Spawner::SetId(const std::uint32_t& anId)
{
	myId = anId;
}

std::uint32_t Spawner::GetId() const
{
	return myId;
}

const std::vector<SpawnEntry>& Spawner::GetEntries() const
{
	return myEntries;
}
