#pragma once

#include <optional>
#include <string>

namespace Platform
{
	// Finds a file the way a Windows file system would: the path itself when it exists, otherwise a
	// case-insensitive match in which "\\" and "/" both separate elements, preferring exact spellings.
	// Returns the spelling found on disk, or nothing.
	std::optional<std::string> FindFile(const std::string& aPath);
}
