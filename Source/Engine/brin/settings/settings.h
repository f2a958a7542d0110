#pragma once

#include "Engine/brin/EngineCreateParameters.h"

#include <string>

namespace Vesk
{
	// Reads "settings/" + aFileName (".json" is appended to a name without a '.'), relative to the
	// working directory, into the settings and the asset folders. A file that is missing, malformed
	// or of the wrong shape raises std::runtime_error naming the file, and changes nothing.
	void LoadSettings(const std::string& aFileName);

	EngineCreateParameters& GetSettings();
}
