#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Vesk
{
	class SpriteShader;
	class Text;
	struct InternalTextAndFontData;

	// Loads fonts, measures and draws texts. Fonts are shared by path, size and outline and stay loaded
	// until the next ReleaseUnusedFonts: a menu rebuilt after a resize would otherwise make every glyph
	// atlas again, one per text that passes through the default font on its way to its own.
	class TextService
	{
	public:
		TextService() = default;
		~TextService();
		TextService(const TextService&) = delete;
		TextService& operator=(const TextService&) = delete;

		// Starts FreeType; without it every font fails to load.
		bool Init();

		// Any thread. Null when the font cannot be loaded, with the reason on the error stream the
		// first time a font of that file fails.
		std::shared_ptr<InternalTextAndFontData> GetOrLoadFont(const std::wstring& aPath, uint32_t aSize, uint8_t anOutline);

		// Any thread. Lets go of the fonts no text holds: sizes that follow the window would otherwise
		// keep a glyph atlas for every window size the game has had. Returns how many went.
		std::size_t ReleaseUnusedFonts();

		// Render thread. False when the text has no font to draw with.
		bool Render(const Text& aText, SpriteShader* aCustomShader = nullptr);
		float GetTextWidth(const Text& aText) const;
		float GetTextHeight(const Text& aText) const;

	private:
		std::shared_ptr<InternalTextAndFontData> LoadFont(const std::wstring& aPath, uint32_t aSize, uint8_t anOutline);
		void ReportFontFailure(const std::wstring& aPath, uint32_t aSize, const std::string& aReason);

		FT_Library myLibrary = nullptr;
		// Scene loads ask for fonts on the logic thread while the render thread makes its own texts;
		// FreeType's library must not be used by both at once either.
		std::mutex myFontCacheMutex;
		std::unordered_map<std::wstring, std::shared_ptr<InternalTextAndFontData>> myFontCache;
		std::unordered_set<std::wstring> myReportedFailures;
	};
}
