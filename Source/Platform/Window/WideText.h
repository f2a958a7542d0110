#pragma once

#include <optional>
#include <string>

namespace Platform
{
	// UTF-8 of a wide (UTF-32) string; values that are no Unicode scalar become U+FFFD.
	// A null string gives an empty one.
	std::string WideToUtf8(const wchar_t* aText);

	// The code units as bytes, for text that was widened byte by byte from a char string (every unit
	// a byte, or a sign-extended one); nothing for any other text.
	std::optional<std::string> WidenedBytes(const wchar_t* aText);
}
