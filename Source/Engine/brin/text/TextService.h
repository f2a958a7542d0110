#pragma once

namespace Vesk
{
	class Text;

	// Loads fonts, measures and draws texts. For now it loads no font: texts measure 0 and draw nothing.
	class TextService
	{
	public:
		// Starts the font library.
		bool Init();

		// False when the text has nothing to draw.
		bool Render(const Text& aText);
		float GetTextWidth(const Text& aText) const;
		float GetTextHeight(const Text& aText) const;
	};
}
