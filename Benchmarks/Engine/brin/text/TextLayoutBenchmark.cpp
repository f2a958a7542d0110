/*
 * Times the text code on the CPU: laying out glyph sprites, measuring width and height, and
 * rasterising a font. Layout and measuring share one font that GetFont loads on first use, outside
 * the timed loops. The rasterising benchmark calls LoadFont directly, since the cached font would
 * leave it nothing to measure.
 */
#include <benchmark/benchmark.h>

#include "Engine/brin/text/FontLoader.h"
#include "Engine/brin/text/Text.h"
#include "Engine/brin/text/TextLayout.h"
#include "Engine/brin/text/TextMetrics.h"

#include <stdexcept>

namespace
{
	// The path is joined by literal concatenation, so TARNWICK_DATA_DIR must be defined as a
	// quoted string.
	const std::string ourFontPath = TARNWICK_DATA_DIR "/Fonts/Bremen Regular.ttf";
	constexpr std::size_t ourGlyphCount = 2000;

	class FreeTypeLibrary
	{
	public:
		FreeTypeLibrary() { FT_Init_FreeType(&myLibrary); }
		~FreeTypeLibrary() { FT_Done_FreeType(myLibrary); }
		FT_Library Get() const { return myLibrary; }

	private:
		FT_Library myLibrary = nullptr;
	};

	// Throws with the loader's message when no font comes back, so callers can dereference the
	// result. The FreeType library lives only for this call, while the returned data outlives it.
	std::unique_ptr<Vesk::InternalTextAndFontData> LoadFont(uint32_t aSize, uint8_t anOutline)
	{
		const FreeTypeLibrary library;
		std::string error;
		std::unique_ptr<Vesk::InternalTextAndFontData> font = Vesk::LoadFontGlyphs(library.Get(), ourFontPath, aSize, anOutline, error);
		if (!font)
		{
			throw std::runtime_error(error);
		}
		return font;
	}

	const Vesk::InternalTextAndFontData& GetFont()
	{
		static const std::unique_ptr<Vesk::InternalTextAndFontData> font = LoadFont(24, 0);
		return *font;
	}

	// Dialogue-like text: words, spaces and a line break every 60 bytes.
	std::string MakeParagraph()
	{
		const std::string words = "The keystone hums as the portal wakes; 12 crystals, 3 gates! ";
		std::string paragraph;
		while (paragraph.size() < ourGlyphCount)
		{
			// Breaks fall at offsets 59, 119 and so on, 33 of them within the 2,000 bytes. The
			// sentence has 61 characters against a line of 60, so each line starts at a different
			// point in it.
			paragraph += paragraph.size() % 60 == 59 ? '\n' : words[paragraph.size() % words.size()];
		}
		return paragraph;
	}

	Vesk::Text MakeText(float aRotation)
	{
		// Size and outline match the font from GetFont.
		Vesk::Text text(L"", 24, 0);
		text.SetText(MakeParagraph());
		text.SetScale(1.25f);
		text.SetPosition({ 40.0f, 680.0f });
		text.myRotation = aRotation;
		return text;
	}

	// The sprites of 2,000 glyphs, as drawing a text builds them.
	void LayOutTwoThousandGlyphs(benchmark::State& aState)
	{
		const Vesk::InternalTextAndFontData& font = GetFont();
		// Benchmark arguments are integers, so the rotation is passed in hundredths: 30 becomes
		// 0.3, and 0 times unrotated text.
		const Vesk::Text text = MakeText(static_cast<float>(aState.range(0)) * 0.01f);
		for (auto _ : aState)
		{
			std::vector<Vesk::Sprite2DInstanceData> sprites = Vesk::LayOutText(font, text);
			benchmark::DoNotOptimize(sprites.data());
		}
		aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations() * ourGlyphCount));
	}

	void MeasureTwoThousandGlyphs(benchmark::State& aState)
	{
		const Vesk::InternalTextAndFontData& font = GetFont();
		const std::string paragraph = MakeParagraph();
		for (auto _ : aState)
		{
			float width = Vesk::MeasureTextWidth(font, paragraph, 1.25f);
			float height = Vesk::MeasureTextHeight(font, paragraph, 1.25f);
			benchmark::DoNotOptimize(width);
			benchmark::DoNotOptimize(height);
		}
		aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations() * ourGlyphCount));
	}

	// Rasterising the characters 32 to 255 into the atlas, once per font, size and outline.
	void RasteriseFont(benchmark::State& aState)
	{
		for (auto _ : aState)
		{
			// Each iteration also pays for starting and closing FreeType and for freeing the
			// previous result.
			std::unique_ptr<Vesk::InternalTextAndFontData> font =
				LoadFont(static_cast<uint32_t>(aState.range(0)), static_cast<uint8_t>(aState.range(1)));
			benchmark::DoNotOptimize(font.get());
		}
	}
}

BENCHMARK(LayOutTwoThousandGlyphs)->Arg(0)->Arg(30);
BENCHMARK(MeasureTwoThousandGlyphs);
// The pairs are size and outline, so the same size is timed without and with an outline.
BENCHMARK(RasteriseFont)->Args({ 24, 0 })->Args({ 24, 2 })->Unit(benchmark::kMillisecond);
