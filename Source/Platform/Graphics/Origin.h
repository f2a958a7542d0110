#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform
{
	// Direct3D measures rectangles and texel rows from the top of a target, OpenGL from the bottom.
	// Every conversion between the two goes through here.

	// The distance from the target's bottom edge to the bottom of a rectangle placed aTop from its top.
	float BottomFromTop(float aTop, float aHeight, float aTargetHeight);

	// Reverses the order of the rows: rows read from OpenGL bottom first come out top first.
	void FlipRows(std::vector<std::uint8_t>& aPixels, std::size_t aRowBytes);
}
