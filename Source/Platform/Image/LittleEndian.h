/*
 * Assembles integers from bytes stored lowest first, so the result does not depend on the
 * processor's byte order or on alignment: 0x34, 0x12 reads as 0x1234.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Platform
{
	// Callers check that the bytes lie inside the span before reading them.
	inline std::uint16_t ReadLittleU16(std::span<const std::uint8_t> aData, std::size_t anOffset)
	{
		return static_cast<std::uint16_t>(aData[anOffset] | (aData[anOffset + 1] << 8));
	}

	inline std::uint32_t ReadLittleU32(std::span<const std::uint8_t> aData, std::size_t anOffset)
	{
		return static_cast<std::uint32_t>(aData[anOffset]) | (static_cast<std::uint32_t>(aData[anOffset + 1]) << 8) |
			(static_cast<std::uint32_t>(aData[anOffset + 2]) << 16) |
			(static_cast<std::uint32_t>(aData[anOffset + 3]) << 24);
	}
}
