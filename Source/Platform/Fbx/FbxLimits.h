#pragma once

#include <cstddef>

namespace Platform
{
	// Bounds that keep a hostile file from exhausting the stack or the memory.
	constexpr int MaximumFbxRecordNesting = 64;
	constexpr int MaximumFbxNodeDepth = 256;
	// All arrays of one file together, once decoded.
	constexpr std::size_t MaximumFbxArrayBytes = std::size_t{ 1 } << 30;
	// Deflate cannot shrink data by more than about 1032 to 1.
	constexpr std::size_t MaximumZlibRatio = 1032;
	constexpr std::size_t MaximumFbxFileBytes = std::size_t{ 1 } << 30;
	// Sampled transforms of one clip (frames times bones and sockets): a minute at 30 frames per
	// second for 64 bones and some sockets is well below; a hostile take length is not.
	constexpr long long MaximumFbxAnimationSamples = 4000000;
	// Cutting a concave polygon costs its corner count squared; larger polygons are cut as fans.
	constexpr int MaximumEarClippedCorners = 1024;
}
