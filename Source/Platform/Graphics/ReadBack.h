#pragma once

#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <vector>

namespace Platform
{
	// 8-bit RGBA pixels, rows from the top, as a picture file stores them. sRGB texels stay encoded.
	struct Pixels
	{
		UINT width = 0;
		UINT height = 0;
		std::vector<std::uint8_t> rgba;
	};

	// The top level of a texture with 8-bit RGBA or BGRA texels, as drawn so far: the screenshot of
	// a render target. Render thread only; empty for other formats or objects of another device.
	Pixels ReadPixels(ID3D11DeviceContext* aContext, ID3D11Texture2D* aTexture);

	// The swap chain's buffer: the picture drawn since the last present, or the last one presented.
	Pixels ReadBackBuffer(IDXGISwapChain* aSwapChain);
}
