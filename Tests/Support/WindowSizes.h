#pragma once

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "WindowEvents.h"

#include <SDL.h>
#include <SDL_video.h>

#include <ostream>

// The sizes a change of window mode must agree on, measured where each one lives: the window
// library's client area, the swap chain's buffers and the engine's render size; and the desktop,
// which is what full screen means on whatever display the test runs. Main thread, while the
// engine runs (at the barrier).

inline Vesk::PixelSize GetDesktopSize()
{
	SDL_DisplayMode mode{};
	if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
	{
		return {};
	}
	return { static_cast<std::uint32_t>(mode.w), static_cast<std::uint32_t>(mode.h) };
}

// Before the game starts, for a window that covers the desktop as the game's full screen does: the
// video subsystem is brought up for the question and let go again.
inline Vesk::PixelSize ReadDesktopSizeBeforeTheGame()
{
	SDL_InitSubSystem(SDL_INIT_VIDEO);
	const Vesk::PixelSize size = GetDesktopSize();
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
	return size;
}

struct WindowSizes
{
	Vesk::PixelSize client;
	Vesk::PixelSize backBuffer;
	Vesk::PixelSize render;

	// All three of one size.
	bool AreAll(const Vesk::PixelSize& aSize) const
	{
		return client == aSize && backBuffer == aSize && render == aSize;
	}
};

inline WindowSizes MeasureWindowSizes()
{
	WindowSizes sizes;
	sizes.client = GetClientSize();
	DXGI_SWAP_CHAIN_DESC description{};
	Vesk::DX11::SwapChain->GetDesc(&description);
	sizes.backBuffer = { description.BufferDesc.Width, description.BufferDesc.Height };
	sizes.render = Vesk::Engine::GetInstance()->GetRenderSizeFromAnyThread();
	return sizes;
}

inline std::ostream& operator<<(std::ostream& aStream, const WindowSizes& someSizes)
{
	return aStream << "client " << someSizes.client.width << "x" << someSizes.client.height << ", back buffer "
				   << someSizes.backBuffer.width << "x" << someSizes.backBuffer.height << ", render "
				   << someSizes.render.width << "x" << someSizes.render.height;
}
