#pragma once

#include <cstdint>
#include <string>

// What the next game scene builds, written by whoever asks for it (the menu's Play, a portal)
// before loading "Game"; both keep their values until the next writer, so reloading "Game"
// rebuilds the same level at the same portal.

// "Hub", "Level 1", "Level 2" or "Level 3"; empty until the first writer.
extern std::string NextLevelName;
// The index of the portal the player arrives at; all bits set until the first writer, which
// matches no portal.
extern std::uint32_t ReturnPortalIndex;
