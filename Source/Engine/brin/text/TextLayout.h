#pragma once

#include "Engine/brin/drawers/SpriteInstanceData.h"

#include <vector>

namespace Vesk
{
	class Text;
	struct InternalTextAndFontData;

	// The sprites that draw a text over its font's atlas: one per byte, in order, so a space, a
	// newline or a character without a glyph gives an empty sprite. A rotated text turns about the
	// centre of the box of its unscaled glyph quads, then moves by its position.
	std::vector<Sprite2DInstanceData> LayOutText(const InternalTextAndFontData& aFont, const Text& aText);
}
