/*
 * Quotes names for messages, keeping the first 64 bytes and marking a cut with three dots.
 */
#include "Platform/Fbx/FbxSceneError.h"

namespace Platform
{
	std::string QuoteFbxName(const std::string& aName)
	{
		constexpr std::size_t limit = 64;
		return "\"" + (aName.size() > limit ? aName.substr(0, limit) + "..." : aName) + "\"";
	}
}
