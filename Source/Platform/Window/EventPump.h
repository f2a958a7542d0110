#pragma once

#include "Platform/Window/WinTypes.h"

#include <deque>

namespace Platform
{
	// Takes every waiting SDL event and appends the messages they become to the queue. Does
	// nothing on any thread but the one that owns the windows. Size reports that only repeat what
	// the layer already told the window are dropped.
	void PumpWindowEvents(std::deque<MSG>& aQueue);
}
