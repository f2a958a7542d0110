#pragma once

#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/text/GlyphAtlas.h"
#include "Engine/brin/text/GlyphRecord.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vesk
{
	// One font at one size and outline, shared by every text that asks for it: the glyph table
	// indexed by character code, the atlas the glyphs were drawn into and its texture.
	struct InternalTextAndFontData
	{
		std::array<GlyphRecord, 1024> myGlyphs{};
		uint32_t myAtlasWidth = GlyphAtlas::ourSize;
		uint32_t myAtlasHeight = GlyphAtlas::ourSize;
		int32_t mySpaceExtra = 0;
		uint32_t myFontSize = 0;
		// Rows of myAtlasWidth pixels from the top, until the atlas texture is made from them.
		std::vector<AtlasPixel> myAtlasPixels;
		std::wstring myKey;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myAtlasView;
		// The atlas as the texture of the sprite batch its texts are drawn with.
		std::unique_ptr<TextureResource> myAtlasTexture;
	};
}
