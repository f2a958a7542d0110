/*
 * Turns asset names into file paths by trying a fixed list of prefixes against the file system,
 * where the first hit wins. The prefixes come from the shared ourAssetPaths; while they are empty,
 * a name can only match as it stands or under "data/". The resolving functions build on this
 * lookup and give a path in each case, the wide one by converting to narrow and back.
 */
#include "Engine/brin/settings/AssetPaths.h"

#include "Platform/System/FileSystem.h"

#include <iostream>

namespace Vesk
{
	AssetPaths ourAssetPaths;

	std::optional<std::string> FindAssetPath(const std::string& aPath)
	{
		const std::string candidates[] = {
			aPath,
			"data/" + aPath,
			ourAssetPaths.engineRelative + aPath,
			ourAssetPaths.engineAbsolute + aPath,
		};
		for (const std::string& candidate : candidates)
		{
			if (std::optional<std::string> found = Platform::FindFile(candidate))
			{
				return found;
			}
		}

		// The game's editor folders are not shipped with the game: an asset found only there is
		// reported and treated as missing.
		for (const std::string* folder : { &ourAssetPaths.gameRelative, &ourAssetPaths.gameAbsolute })
		{
			if (Platform::FindFile(*folder + aPath))
			{
				std::cout << "ASSET FOUND IN UNITY: " << aPath << std::endl;
			}
		}
		return std::nullopt;
	}

	std::string ResolveAssetPath(const std::string& aPath)
	{
		// The error texture's path is not looked up, so it is returned even when no file is there.
		return FindAssetPath(aPath).value_or(ourAssetPaths.engineRelative + "Sprites/error.dds");
	}

	std::wstring ResolveAssetPath(const std::wstring& aPath)
	{
		return NarrowToWide(ResolveAssetPath(WideToNarrow(aPath)));
	}

	std::string WideToNarrow(const std::wstring& aWide)
	{
		std::string narrow;
		narrow.reserve(aWide.size());
		for (const wchar_t character : aWide)
		{
			narrow += character >= 0 && character <= 0xFF ? static_cast<char>(character) : '?';
		}
		return narrow;
	}

	std::wstring NarrowToWide(const std::string& aNarrow)
	{
		std::wstring wide;
		wide.reserve(aNarrow.size());
		for (const char character : aNarrow)
		{
			// Going through unsigned char keeps bytes above 127 positive: where char is signed,
			// 0xE9 would be sign-extended and no longer convert back.
			wide += static_cast<wchar_t>(static_cast<unsigned char>(character));
		}
		return wide;
	}
}
