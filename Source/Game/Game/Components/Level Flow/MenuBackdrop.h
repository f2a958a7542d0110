#pragma once

#include "CommonUtilities/Math/Color.h"

// The logos end on this colour and the menu fades in from it, so the two scenes meet without a jump.
inline const CommonUtilities::Color MenuBackdrop(40, 38, 37, 255);
