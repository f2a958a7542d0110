#pragma once

#include <cstdint>
#include <string>

namespace Platform
{
	// Files give their version as major * 1000 + minor * 100 (7400 for 7.4); only 7.x is read,
	// older versions write another syntax.
	bool IsSupportedFbxVersion(std::uint32_t aVersion);
	std::string DescribeUnsupportedFbxVersion(std::uint32_t aVersion);
}
