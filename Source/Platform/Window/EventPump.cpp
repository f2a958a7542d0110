/*
 * Moves SDL's waiting events into a queue of Win32-style messages. PumpWindowEvents drains SDL in
 * batches, QueueEvent finds the window or windows an event concerns, and QueueForWindow collects
 * the context that TranslateEvent needs. Size messages are also checked against the size kept in
 * WindowRegistry, which is updated in the same step.
 */
#include "Platform/Window/EventPump.h"

#include "Platform/Window/EventTranslation.h"
#include "Platform/Window/Video.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WindowRegistry.h"

#include <SDL_events.h>
#include <SDL_mouse.h>

#include <array>

namespace Platform
{
	namespace
	{
		// True when the report tells the window something new.
		bool TakeReportedSize(WindowState& aState, WPARAM aKind, LPARAM aSize)
		{
			// Width and height keep their old values while minimized. A window of 800 by 600 that
			// is minimized and restored reports its size again, because the minimized flag alone
			// counts as a change; another 800 by 600 after that is dropped.
			if (aKind == SIZE_MINIMIZED)
			{
				const bool changed = !aState.minimized;
				aState.minimized = true;
				return changed;
			}
			const int width = GET_X_LPARAM(aSize);
			const int height = GET_Y_LPARAM(aSize);
			const bool changed = aState.minimized || width != aState.width || height != aState.height;
			aState.minimized = false;
			aState.width = width;
			aState.height = height;
			return changed;
		}

		void QueueForWindow(std::deque<MSG>& aQueue, HWND aWindow, const SDL_Event& anEvent)
		{
			// This is a copy; changes to the stored state go through Modify below.
			const std::optional<WindowState> state = WindowRegistry::Get(aWindow);
			if (!state)
			{
				return;
			}
			EventContext context;
			context.modifiers = SDL_GetModState();
			context.heldButtons = SDL_GetMouseState(nullptr, nullptr);
			context.clientOrigin = POINT{ state->x, state->y };
			int width = 0;
			int height = 0;
			SDL_GetWindowSize(state->sdlWindow, &width, &height);
			context.windowSize = POINT{ width, height };

			const std::optional<TranslatedMessage> message = TranslateEvent(anEvent, context);
			if (!message)
			{
				return;
			}
			if (message->message == WM_SIZE)
			{
				// Stays false if the callback does not run, and the message is then dropped.
				bool changed = false;
				WindowRegistry::Modify(aWindow, [&](WindowState& aState)
					{ changed = TakeReportedSize(aState, message->wParam, message->lParam); });
				if (!changed)
				{
					return;
				}
			}
			aQueue.push_back(MSG{ aWindow, message->message, message->wParam, message->lParam, anEvent.common.timestamp, {} });
		}

		void QueueEvent(std::deque<MSG>& aQueue, const SDL_Event& anEvent)
		{
			if (const std::optional<std::uint32_t> windowId = GetEventWindowId(anEvent))
			{
				if (const HWND window = WindowRegistry::FindBySdlId(*windowId))
				{
					QueueForWindow(aQueue, window, anEvent);
				}
				// An event whose window is not in the registry ends here and is not sent to the
				// others.
				return;
			}
			// An event of no window that still has a message (the quit request) concerns every window.
			if (const std::optional<TranslatedMessage> message = TranslateEvent(anEvent, EventContext{}))
			{
				for (const HWND window : WindowRegistry::GetAll())
				{
					aQueue.push_back(MSG{ window, message->message, message->wParam, message->lParam, anEvent.common.timestamp, {} });
				}
			}
		}
	}

	void PumpWindowEvents(std::deque<MSG>& aQueue)
	{
		if (!IsVideoThread())
		{
			return;
		}
		// SDL_PeepEvents does not gather input itself, so this has to come first.
		SDL_PumpEvents();
		std::array<SDL_Event, 32> events;
		int count = 0;
		// With 70 events waiting, the passes take 32, 32 and 6; an empty pass or an error ends the
		// loop.
		while ((count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_FIRSTEVENT,
					SDL_LASTEVENT)) > 0)
		{
			for (int index = 0; index < count; ++index)
			{
				QueueEvent(aQueue, events[index]);
			}
		}
	}
}
