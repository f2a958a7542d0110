/*
 * Accepts versions from 7000 up to but excluding 8000 and words the message for unsupported ones.
 */
#include "Platform/Fbx/FbxVersion.h"

namespace Platform
{
	bool IsSupportedFbxVersion(std::uint32_t aVersion)
	{
		return aVersion >= 7000 && aVersion < 8000;
	}

	std::string DescribeUnsupportedFbxVersion(std::uint32_t aVersion)
	{
		return "FBX version " + std::to_string(aVersion) + " is not supported (only 7.x files can be read)";
	}
}
