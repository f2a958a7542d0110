#pragma once

// A floor of four static Environment boxes in the running game object manager, each 1000 by 1000
// and 200 thick, meeting at the origin in x and z with their tops at y 1200; the one at +x +z
// stands a climbable 25 higher.
void CreateFourBoxFloor();
