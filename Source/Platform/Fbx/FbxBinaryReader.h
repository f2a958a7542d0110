#pragma once

#include "Platform/Fbx/FbxRecord.h"

#include <cstdint>
#include <span>
#include <string>

namespace Platform
{
	bool IsFbxBinary(std::span<const std::uint8_t> aData);

	// The version in the file's header, or 0 when it has none.
	std::uint32_t FindFbxBinaryVersion(std::span<const std::uint8_t> aData);

	// Reads binary FBX 7.x: 32-bit record headers before version 7500, 64-bit from it on, arrays
	// raw or zlib-compressed. Every offset and length is checked against the data; the first
	// problem found stops the read and is described in anError, ending with the byte offset at which
	// the read stopped: "... (at byte 1234)".
	bool ReadFbxBinary(std::span<const std::uint8_t> aData, FbxDocument& aDocument, std::string& anError);
}
