/*
 * Converts wide strings to narrow ones in two ways: WideToUtf8 encodes each unit as a code point,
 * while WidenedBytes undoes a byte-by-byte widening. The cursor loader tries a path in the first
 * form and then in the second.
 */
#include "Platform/Window/WideText.h"

namespace Platform
{
	namespace
	{
		void AppendUtf8(std::string& anOutput, char32_t aCodePoint)
		{
			const bool isScalar = aCodePoint <= 0x10FFFF && (aCodePoint < 0xD800 || aCodePoint > 0xDFFF);
			// Surrogates and values above 0x10FFFF are replaced, so the output stays valid UTF-8.
			const char32_t value = isScalar ? aCodePoint : U'\uFFFD';
			if (value < 0x80)
			{
				anOutput += static_cast<char>(value);
			}
			else if (value < 0x800)
			{
				// U+00E9 gives C3 A9.
				anOutput += static_cast<char>(0xC0 | (value >> 6));
				anOutput += static_cast<char>(0x80 | (value & 0x3F));
			}
			else if (value < 0x10000)
			{
				// U+20AC gives E2 82 AC.
				anOutput += static_cast<char>(0xE0 | (value >> 12));
				anOutput += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
				anOutput += static_cast<char>(0x80 | (value & 0x3F));
			}
			else
			{
				anOutput += static_cast<char>(0xF0 | (value >> 18));
				anOutput += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
				anOutput += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
				anOutput += static_cast<char>(0x80 | (value & 0x3F));
			}
		}
	}

	std::string WideToUtf8(const wchar_t* aText)
	{
		static_assert(sizeof(wchar_t) == 4, "wide strings are UTF-32 on this platform");
		std::string result;
		if (aText == nullptr)
		{
			return result;
		}
		for (const wchar_t* character = aText; *character != L'\0'; ++character)
		{
			AppendUtf8(result, static_cast<char32_t>(*character));
		}
		return result;
	}

	std::optional<std::string> WidenedBytes(const wchar_t* aText)
	{
		std::string result;
		// A null string gives an empty result, not nullopt.
		for (const wchar_t* character = aText; character != nullptr && *character != L'\0'; ++character)
		{
			// Widening a signed char extends its sign: -128 to -1 stand for the bytes 128 to 255.
			const long unit = static_cast<long>(*character);
			if (unit < -128 || unit > 0xFF)
			{
				return std::nullopt;
			}
			// The mask maps both forms to one byte: -61 and 195 both give C3.
			result += static_cast<char>(unit & 0xFF);
		}
		return result;
	}
}
