#pragma once

// Stand-in: a portal to another level; it only holds its index and destination until portals open,
// close and carry the player.

#include "Game/Engine/GO System/Component.h"

#include <cstdint>
#include <string>

class LevelPortal final : public Component
{
public:
	void SetDestination(const std::string& aLevelName, const std::uint32_t& anIndex)
	{
		myDestination = aLevelName;
		myIndex = anIndex;
	}
	const std::string& GetDestination() const { return myDestination; }
	std::uint32_t GetIndex() const { return myIndex; }

private:
	std::string myDestination;
	std::uint32_t myIndex = 0;
};
