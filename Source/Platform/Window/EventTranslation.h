#pragma once

#include "Platform/Window/WinTypes.h"

#include <SDL_events.h>

#include <cstdint>
#include <optional>

namespace Platform
{
	// What a message needs to know beyond the event itself.
	struct EventContext
	{
		SDL_Keymod modifiers = KMOD_NONE;
		std::uint32_t heldButtons = 0; // SDL button mask before the event
		POINT clientOrigin{};          // the window's client origin on the screen
		POINT windowSize{};            // the window's size as SDL has it now
	};

	struct TranslatedMessage
	{
		std::uint32_t sdlWindowId; // 0: every window
		UINT message;
		WPARAM wParam;
		LPARAM lParam;
	};

	// The window message an SDL event becomes, packed as Windows packs it; nothing for an event
	// that has no message. SDL's quit request (a signal) becomes WM_CLOSE to every window.
	std::optional<TranslatedMessage> TranslateEvent(const SDL_Event& anEvent, const EventContext& aContext);

	// The SDL window an event is addressed to (0 when none has the focus); nothing for an event that
	// concerns no particular window.
	std::optional<std::uint32_t> GetEventWindowId(const SDL_Event& anEvent);
}
