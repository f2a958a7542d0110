#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

// A level's walk grid as its file holds it: 200 rows of 200 one-byte cells, rows along Z and
// columns along X, with no header. The file's size is checked, never trusted.
class GridFile
{
public:
	static constexpr int Side = 200;
	static constexpr std::size_t ByteCount = static_cast<std::size_t>(Side) * Side;

	using Cells = std::array<std::uint8_t, ByteCount>;

	// Clears the cells, then reads them from the stream in file order. Returns what is wrong with
	// the stream's length ("holds 12 bytes, not 40000"), or nothing when it is exact; the cells hold
	// whatever bytes were there, the rest stay 0.
	static std::string Read(std::istream& aStream, Cells& someCells);
};
