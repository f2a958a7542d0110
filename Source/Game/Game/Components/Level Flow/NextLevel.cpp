/*
 * Defines the two globals that carry the level choice across a scene load.
 */
#include "Game/Game/Components/Level Flow/NextLevel.h"

#include <limits>

std::string NextLevelName;
std::uint32_t ReturnPortalIndex = std::numeric_limits<std::uint32_t>::max();
