#pragma once

#include "CommonUtilities/Math/Color.h"

#include <string>

// The four numbers r, g, b, a at a "/"-separated path of a game document; anything else there is a
// fault in the document and stops the program.
CommonUtilities::Color ReadColorFromJson(const std::string& aDocument, const std::string& aPath);
