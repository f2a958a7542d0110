#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <vector>

class GameObject;

// One enemy a spawner will make: 0 a flying one, any other type a grounded one, at that level.
struct SpawnEntry
{
	std::uint32_t type = 0;
	std::uint32_t level = 0;
};

// A place in the level that makes its enemies one at a time, in the order it was given them, when a
// wave room asks; each appears in a puff of smoke.
class Spawner final : public Component
{
public:
	void AddEnemy(const std::uint32_t& aType, const std::uint32_t& aLevel);
	// The new enemy's object; an empty handle once every entry is spent.
	Ptr<GameObject> SpawnNext();

	void SetId(const std::uint32_t& anId);
	std::uint32_t GetId() const;
	const std::vector<SpawnEntry>& GetEntries() const;

private:
	std::uint32_t myId = 0;
	std::vector<SpawnEntry> myEntries;
	std::size_t myNextIndex = 0;
};
