#pragma once

// The window and module handles alone, for headers that only pass them on.
#include "Platform/Window/WinTypes.h"
