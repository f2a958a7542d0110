/*
 * Keeps one shared font for each path, size and outline, and draws texts from its atlas. A request
 * goes through the cache; on a miss the file is found, its glyphs are rasterised, and the atlas is
 * uploaded and wrapped as a texture resource that the sprite drawer can use. The cache, the
 * FreeType library and the set of reported failures are all used under one mutex while fonts load.
 * Drawing and measuring take no lock and work on the font that the text itself holds.
 */
#include "Engine/brin/text/TextService.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/text/AtlasTexture.h"
#include "Engine/brin/text/FontLoader.h"
#include "Engine/brin/text/InternalTextAndFontData.h"
#include "Engine/brin/text/Text.h"
#include "Engine/brin/text/TextLayout.h"
#include "Engine/brin/text/TextMetrics.h"

#include <iostream>
#include <limits>
#include <sstream>

namespace Vesk
{
	namespace
	{
		// Smaller fonts stay sharp with point sampling; larger ones are smoothed.
		constexpr uint32_t ourSmoothedFontSize = 18;

		// Size 24 with outline 2 turns the path "a.ttf" into "a.ttf-24-2". The path is used as
		// given, so two spellings of one file make two entries.
		std::wstring MakeFontKey(const std::wstring& aPath, uint32_t aSize, uint8_t anOutline)
		{
			std::wostringstream key;
			key << aPath << L"-" << aSize << L"-" << static_cast<unsigned>(anOutline);
			return key.str();
		}
	}

	TextService::~TextService()
	{
		if (myLibrary != nullptr)
		{
			FT_Done_FreeType(myLibrary);
		}
	}

	bool TextService::Init()
	{
		if (FT_Init_FreeType(&myLibrary) != 0)
		{
			// Keeps the destructor from shutting down a library that never started.
			myLibrary = nullptr;
			return false;
		}
		return true;
	}

	std::shared_ptr<InternalTextAndFontData> TextService::GetOrLoadFont(const std::wstring& aPath, uint32_t aSize, uint8_t anOutline)
	{
		// Refused ahead of the lock and the cache, so this size leaves no entry and prints no
		// message.
		if (aSize == std::numeric_limits<uint32_t>::max())
		{
			return nullptr;
		}
		const std::wstring key = MakeFontKey(aPath, aSize, anOutline);
		// Held through the whole load, so two threads asking for the same font cannot both build
		// it; a request for any other font waits as well.
		const std::lock_guard lock(myFontCacheMutex);
		// Indexing inserts a null entry when the key is new. A failed load leaves it null, which
		// reads as a miss, so the next request tries the file again.
		std::shared_ptr<InternalTextAndFontData>& entry = myFontCache[key];
		if (entry)
		{
			return entry;
		}
		std::shared_ptr<InternalTextAndFontData> font = LoadFont(aPath, aSize, anOutline);
		if (font)
		{
			font->myKey = key;
		}
		entry = font;
		return font;
	}

	// Null entries left by failed loads have a use count of 0, so they are erased along with the
	// fonts that only the cache holds.
	std::size_t TextService::ReleaseUnusedFonts()
	{
		const std::lock_guard lock(myFontCacheMutex);
		// Only this cache hands out new shares of a font, and only under the lock: a font held by the
		// cache alone stays unheld.
		return std::erase_if(myFontCache, [](const auto& anEntry) { return anEntry.second.use_count() <= 1; });
	}

	// Call with myFontCacheMutex held: both the FreeType library and myReportedFailures are used
	// here without a lock of their own.
	std::shared_ptr<InternalTextAndFontData> TextService::LoadFont(const std::wstring& aPath, uint32_t aSize, uint8_t anOutline)
	{
		const std::optional<std::string> path = FindAssetPath(WideToNarrow(aPath));
		if (!path)
		{
			ReportFontFailure(aPath, aSize, "the file was not found");
			return nullptr;
		}
		std::string error;
		std::shared_ptr<InternalTextAndFontData> font = LoadFontGlyphs(myLibrary, *path, aSize, anOutline, error);
		if (!font)
		{
			ReportFontFailure(aPath, aSize, error);
			return nullptr;
		}
		// The upload has to come before the pixels are dropped below; the width and height stay in
		// the font for the texture resource.
		font->myAtlasView = CreateAtlasView(DX11::Device, font->myAtlasPixels, font->myAtlasWidth, font->myAtlasHeight);
		// Four megabytes a font that nothing reads once the texture holds them.
		std::vector<AtlasPixel>().swap(font->myAtlasPixels);
		if (!font->myAtlasView)
		{
			ReportFontFailure(aPath, aSize, "the device refused its atlas texture");
			return nullptr;
		}
		// Made only once the view exists, so Render can take a null myAtlasTexture to mean that
		// there is nothing to draw with.
		font->myAtlasTexture = std::make_unique<TextureResource>();
		font->myAtlasTexture->myView = font->myAtlasView;
		font->myAtlasTexture->myName = aPath;
		font->myAtlasTexture->myWidth = font->myAtlasWidth;
		font->myAtlasTexture->myHeight = font->myAtlasHeight;
		return font;
	}

	void TextService::ReportFontFailure(const std::wstring& aPath, uint32_t aSize, const std::string& aReason)
	{
		// Every size and outline of a font fails alike; one message says it for all of them.
		if (!myReportedFailures.insert(aPath).second)
		{
			return;
		}
		std::cerr << "The font \"" << WideToNarrow(aPath) << "\" at size " << aSize << " cannot be loaded: " << aReason
				  << ". Its texts show nothing.\n";
	}

	bool TextService::Render(const Text& aText, SpriteShader* aCustomShader)
	{
		const std::shared_ptr<InternalTextAndFontData>& font = aText.GetFont();
		const Engine* engine = Engine::GetInstance();
		if (!font || !font->myAtlasTexture || engine == nullptr || engine->GetGraphicsEngine() == nullptr)
		{
			return false;
		}
		const std::vector<Sprite2DInstanceData> sprites = LayOutText(*font, aText);
		GraphicsEngine& graphicsEngine = *engine->GetGraphicsEngine();
		GraphicsStateStack& state = graphicsEngine.GetGraphicsStateStack();
		// The sampler change is confined between Push and Pop, so the drawing state of the caller
		// comes back afterwards.
		state.Push();
		state.SetSamplerState(font->myFontSize >= ourSmoothedFontSize ? SamplerFilter::Bilinear : SamplerFilter::Point,
			SamplerAddressMode::Clamp);
		{
			// The inner block ends the batch's lifetime before Pop, while the sampler chosen for
			// this font is still set.
			SpriteSharedData sharedData;
			sharedData.myTexture = font->myAtlasTexture.get();
			sharedData.myCustomShader = aCustomShader;
			SpriteBatchScope batch = graphicsEngine.GetSpriteDrawer().BeginBatch(sharedData);
			batch.Draw2D(sprites.data(), sprites.size());
		}
		state.Pop();
		return true;
	}

	float TextService::GetTextWidth(const Text& aText) const
	{
		return aText.GetFont() ? MeasureTextWidth(*aText.GetFont(), aText.GetText(), aText.GetScale()) : 0.0f;
	}

	float TextService::GetTextHeight(const Text& aText) const
	{
		return aText.GetFont() ? MeasureTextHeight(*aText.GetFont(), aText.GetText(), aText.GetScale()) : 0.0f;
	}
}
