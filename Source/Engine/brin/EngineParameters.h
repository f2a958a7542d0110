#pragma once

#include "Engine/brin/EngineCreateParameters.h"

namespace Vesk
{
	// The engine's own copy of the start parameters: each field the caller left at its default is
	// taken from the settings, each field the caller changed is the caller's. A zero target size
	// becomes the render size. The two extra callbacks are not copied.
	EngineCreateParameters MergeParameters(const EngineCreateParameters& aGiven, const EngineCreateParameters& aSettings);
}
