/*
 * Folds bytes into a 64-bit hash and offers it as a functor for containers keyed by text.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace CommonUtilities
{
	// The published 64-bit FNV-1a hash, byte by byte.
	inline uint64_t Fnv1a64(const void* someBytes, std::size_t aCount, uint64_t aHash = 14695981039346656037ull)
	{
		const unsigned char* bytes = static_cast<const unsigned char*>(someBytes);
		// A zero count returns aHash unchanged; passing an earlier result as aHash continues it
		// over more bytes.
		for (std::size_t index = 0; index < aCount; ++index)
		{
			aHash = (aHash ^ bytes[index]) * 1099511628211ull;
		}
		return aHash;
	}

	struct Fnv1aStringHash
	{
		std::size_t operator()(std::string_view aText) const
		{
			return static_cast<std::size_t>(Fnv1a64(aText.data(), aText.size()));
		}
	};
}
