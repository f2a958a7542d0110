/*
 * Maps a compiled shader's path to its GLSL source and returns that source expanded, with failure
 * turned into an empty string.
 */
#include "Platform/Graphics/ShaderFile.h"

#include "Platform/Graphics/ShaderIncludeExpander.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Platform
{
	namespace
	{
		std::string SourcePathOf(const std::string& aPath)
		{
			constexpr std::string_view compiledExtension = ".cso";
			// Ignores the case of the extension: "Sky.CSO" gives "Sky.glsl". The length test keeps
			// the iterator subtraction inside the string.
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
		return ShaderIncludeExpander().Expand(SourcePathOf(aPath)).value_or(std::string());
	}
}
