#include "Platform/Graphics/ShaderFile.h"

#include "Platform/Graphics/ShaderIncludeExpander.h"
#include "Platform/System/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace Platform
{
	namespace
	{
		std::string SourcePathOf(const std::string& aPath)
		{
			constexpr std::string_view compiledExtension = ".cso";
			if (aPath.size() < compiledExtension.size() ||
				!std::equal(compiledExtension.begin(), compiledExtension.end(), aPath.end() - compiledExtension.size(),
					[](char anExpected, char aCharacter)
					{ return anExpected == std::tolower(static_cast<unsigned char>(aCharacter)); }))
			{
				return aPath;
			}
			return aPath.substr(0, aPath.size() - compiledExtension.size()) + ".glsl";
		}
	}

	std::string ReadShaderFile(const std::string& aPath)
	{
		const std::optional<std::string> found = FindFile(SourcePathOf(aPath));
		if (!found)
		{
			return {};
		}
		return ShaderIncludeExpander().Expand(*found).value_or(std::string());
	}
}
