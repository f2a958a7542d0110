#pragma once

#include <cstdint>
#include <string>

namespace Vesk
{
	// The texture cache's key for a path exactly as the caller spelled it: XXH64 with seed 0 over
	// the path's UTF-16 code units, little-endian, no terminator. Wide strings here carry UTF-8 one
	// byte per character; a byte that does not belong to a valid UTF-8 sequence counts as the
	// Latin-1 character of that value, and a character above 255 as itself.
	uint64_t MakeTextureCacheKey(const std::wstring& aPath);

	// The UTF-16 code units the key is computed over.
	std::u16string ToUtf16(const std::wstring& aPath);
}
