/*
 * Compares MakeTextureCacheKey with a key worked out separately: the expected UTF-16 units are
 * laid out as bytes and hashed with XXH64 and seed 0. The paths mostly hold one UTF-8 byte per
 * wide character, so the table shows how such bytes are decoded before hashing and what becomes of
 * malformed ones.
 */
#include "Engine/brin/loaders/TextureCacheKey.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
	// The key written out by hand: each code unit as two little-endian bytes.
	uint64_t HashUnits(const std::vector<uint16_t>& someUnits)
	{
		std::vector<unsigned char> bytes;
		for (const uint16_t unit : someUnits)
		{
			bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
			bytes.push_back(static_cast<unsigned char>(unit >> 8));
		}
		return XXH64(bytes.data(), bytes.size(), 0);
	}

	std::wstring Bytes(const std::string& someBytes)
	{
		std::wstring wide;
		for (const char byte : someBytes)
		{
			// The inner cast matters where char is signed: without it 0xC3 would be widened as a
			// negative number and not as 195.
			wide += static_cast<wchar_t>(static_cast<unsigned char>(byte));
		}
		return wide;
	}
}

TEST(TextureCacheKey, HashesTheUtf16LittleEndianFormOfThePath)
{
	struct Case
	{
		const char* name;
		std::wstring path;
		std::vector<uint16_t> units;
	};
	// The surrogate pair comes from 0x1F600: less 0x10000 it is 0xF600, whose upper ten bits 0x3D
	// give 0xD83D and lower ten 0x200 give 0xDE00. The overlong bytes would spell a slash if
	// decoded, so they stay two units.
	const Case cases[] = {
		{ "empty", L"", {} },
		{ "ascii", L"Sprites/a.dds", { 'S', 'p', 'r', 'i', 't', 'e', 's', '/', 'a', '.', 'd', 'd', 's' } },
		{ "backslash", L"a\\b", { 'a', '\\', 'b' } },
		{ "two-byte UTF-8", Bytes("\xC3\xB6.png"), { 0x00F6, '.', 'p', 'n', 'g' } },
		{ "three-byte UTF-8", Bytes("\xE2\x82\xAC"), { 0x20AC } },
		{ "four-byte UTF-8 becomes a surrogate pair", Bytes("\xF0\x9F\x98\x80"), { 0xD83D, 0xDE00 } },
		{ "a lone byte counts as Latin-1", Bytes("a\xF6z"), { 'a', 0x00F6, 'z' } },
		{ "a cut-short sequence counts byte by byte", Bytes("\xE2\x82"), { 0x00E2, 0x0082 } },
		{ "an overlong form is not decoded", Bytes("\xC0\xAF"), { 0x00C0, 0x00AF } },
		{ "a wide character above 255 is itself", std::wstring(1, static_cast<wchar_t>(0x65E5)), { 0x65E5 } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		EXPECT_EQ(Vesk::MakeTextureCacheKey(testCase.path), HashUnits(testCase.units));
	}
}

// The key depends on the spelling alone; separators and leading folders are not normalized, so one
// file can have several keys.
TEST(TextureCacheKey, SpellingsThatNameTheSameFileStillDiffer)
{
	EXPECT_EQ(Vesk::MakeTextureCacheKey(L"Sprites/a.dds"), Vesk::MakeTextureCacheKey(L"Sprites/a.dds"));
	EXPECT_NE(Vesk::MakeTextureCacheKey(L"Sprites/a.dds"), Vesk::MakeTextureCacheKey(L"Sprites\\a.dds"));
	EXPECT_NE(Vesk::MakeTextureCacheKey(L"Sprites/a.dds"), Vesk::MakeTextureCacheKey(L"data/Sprites/a.dds"));
}
