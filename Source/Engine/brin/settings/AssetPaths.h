#pragma once

#include <optional>
#include <string>

namespace Vesk
{
	// Prefixes put in front of an asset name, each ending with a path separator.
	struct AssetPaths
	{
		std::string engineAbsolute;
		std::string engineRelative;
		std::string gameAbsolute;
		std::string gameRelative;
	};

	// Empty until the settings document names them.
	extern AssetPaths ourAssetPaths;

	// The file an asset name refers to: the name itself, then under "data/", the engine's relative
	// and absolute folders. Nothing when none exists.
	std::optional<std::string> FindAssetPath(const std::string& aPath);

	// As FindAssetPath, but a missing asset gives the error texture, so that it shows on screen.
	std::string ResolveAssetPath(const std::string& aPath);
	std::wstring ResolveAssetPath(const std::wstring& aPath);

	// Wide strings hold one byte of UTF-8 per character; these convert between the two forms, and a
	// character above 255, which no such string holds, becomes '?'.
	std::string WideToNarrow(const std::wstring& aWide);
	std::wstring NarrowToWide(const std::string& aNarrow);
}
