#pragma once

#include <string>

namespace Platform
{
	// Thrown inside the FBX readers where the data ends or breaks, and turned into their error at the top.
	struct FbxReadFailure
	{
		std::string message;
	};
}
