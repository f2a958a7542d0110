#pragma once

// The fixed step of the tests that run the game or its world frame by frame, unless a run asks for
// another: a fixed one makes a wait counted in frames mean the same game time on every machine.
inline constexpr float ourFrameStep = 1.0f / 30.0f;
