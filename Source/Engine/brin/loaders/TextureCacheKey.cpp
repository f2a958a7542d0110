/*
 * Turns a texture path into a 64-bit key that does not depend on how the path's characters were
 * stored. Characters up to 0xFF may be single UTF-8 bytes, so valid sequences are joined first;
 * everything is then written as UTF-16 and hashed. A path with é as the bytes C3 A9 gets the same
 * key as one with the single character E9, if no continuation bytes follow it.
 */
#include "Engine/brin/loaders/TextureCacheKey.h"

#include <xxhash.h>

#include <vector>

namespace Vesk
{
	namespace
	{
		struct DecodedCharacter
		{
			// The length counts characters of the input path, and is at least 1 so that the
			// caller's loop moves on.
			char32_t codePoint = 0;
			std::size_t length = 1;
		};

		bool IsContinuation(wchar_t aCharacter)
		{
			return aCharacter >= 0x80 && aCharacter <= 0xBF;
		}

		// One UTF-8 sequence starting at anIndex, or its first byte alone when the sequence is not
		// valid (overlong, surrogate, out of range or cut short).
		DecodedCharacter DecodeAt(const std::wstring& aPath, std::size_t anIndex)
		{
			const wchar_t lead = aPath[anIndex];
			std::size_t length = 0;
			char32_t codePoint = 0;
			char32_t smallest = 0;
			// C0 and C1 could only begin overlong forms, and leads above F4 only values past
			// 0x10FFFF, so they stand alone.
			if (lead >= 0xC2 && lead <= 0xDF)
			{
				length = 2;
				codePoint = static_cast<char32_t>(lead & 0x1F);
				smallest = 0x80;
			}
			else if (lead >= 0xE0 && lead <= 0xEF)
			{
				length = 3;
				codePoint = static_cast<char32_t>(lead & 0x0F);
				smallest = 0x800;
			}
			else if (lead >= 0xF0 && lead <= 0xF4)
			{
				length = 4;
				codePoint = static_cast<char32_t>(lead & 0x07);
				smallest = 0x10000;
			}
			const DecodedCharacter single{ static_cast<char32_t>(lead), 1 };
			if (length == 0 || anIndex + length > aPath.size())
			{
				return single;
			}
			for (std::size_t offset = 1; offset < length; ++offset)
			{
				const wchar_t next = aPath[anIndex + offset];
				if (!IsContinuation(next))
				{
					return single;
				}
				// Each continuation adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
				codePoint = (codePoint << 6) | static_cast<char32_t>(next & 0x3F);
			}
			// E0 80 80 would decode to 0, below the 0x800 that three bytes must reach, so its lead
			// is kept as a single character.
			if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
			{
				return single;
			}
			return { codePoint, length };
		}

		void AppendUtf16(char32_t aCodePoint, std::u16string& anOutput)
		{
			if (aCodePoint < 0x10000)
			{
				anOutput += static_cast<char16_t>(aCodePoint);
				return;
			}
			// Values past 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which gives D83D
			// and DE00.
			const char32_t offset = aCodePoint - 0x10000;
			anOutput += static_cast<char16_t>(0xD800 + (offset >> 10));
			anOutput += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
		}
	}

	std::u16string ToUtf16(const std::wstring& aPath)
	{
		std::u16string units;
		units.reserve(aPath.size());
		std::size_t index = 0;
		while (index < aPath.size())
		{
			const wchar_t character = aPath[index];
			// Such a character cannot be a UTF-8 byte, so it is taken as a code point. The test
			// below 0 matters where wchar_t is signed; the cast makes such a value huge, and it
			// becomes U+FFFD.
			if (character < 0 || character > 0xFF)
			{
				const char32_t codePoint = static_cast<char32_t>(character);
				AppendUtf16(codePoint <= 0x10FFFF ? codePoint : U'\uFFFD', units);
				++index;
				continue;
			}
			const DecodedCharacter decoded = DecodeAt(aPath, index);
			AppendUtf16(decoded.codePoint, units);
			index += decoded.length;
		}
		return units;
	}

	uint64_t MakeTextureCacheKey(const std::wstring& aPath)
	{
		const std::u16string units = ToUtf16(aPath);
		std::vector<unsigned char> bytes;
		bytes.reserve(units.size() * 2);
		for (const char16_t unit : units)
		{
			// Splitting each unit low byte first keeps the key the same whatever the machine's
			// byte order or width of wchar_t.
			bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
			bytes.push_back(static_cast<unsigned char>(unit >> 8));
		}
		return XXH64(bytes.data(), bytes.size(), 0);
	}
}
