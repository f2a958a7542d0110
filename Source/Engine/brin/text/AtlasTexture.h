#pragma once

#include "Engine/brin/text/GlyphAtlas.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	// A texture of the atlas with its full mip chain, built here and handed over as initial data, so
	// that a font loaded on any thread needs only the device: the device queues the upload for the
	// render thread. Null when the device refuses the texture.
	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateAtlasView(ID3D11Device* aDevice,
		const std::vector<AtlasPixel>& aPixels, uint32_t aWidth, uint32_t aHeight);
}
