#include "Platform/Window/Video.h"

#include "Platform/Window/SdlWindow.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Platform
{
	namespace
	{
		std::once_flag ourInitFlag;
		std::atomic<bool> ourVideoReady = false;
		std::thread::id ourVideoThread;

		void StartVideo()
		{
			// Closing the last window must reach the program as WM_CLOSE, not end it behind its back;
			// SDL's own quit request (a signal) is turned into WM_CLOSE by the message pump.
			SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
			if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
			{
				std::fprintf(stderr, "Cannot open a window: no display is available (%s).\n", SDL_GetError());
				std::fflush(stderr);
				return;
			}
			// SDL unloads the GL driver with the last GL window; holding it for the whole run spares the
			// reload after the adapter probe's throw-away window and keeps the driver's own allocations
			// reachable until exit.
			SDL_GL_LoadLibrary(nullptr);
			ourVideoThread = std::this_thread::get_id();
			ourVideoReady = true;
		}
	}

	bool InitVideo()
	{
		std::call_once(ourInitFlag, StartVideo);
		return ourVideoReady;
	}

	bool IsVideoThread()
	{
		return ourVideoReady && std::this_thread::get_id() == ourVideoThread;
	}
}
