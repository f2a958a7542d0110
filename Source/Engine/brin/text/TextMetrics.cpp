/*
 * Measures a string by walking the pen over its bytes and keeping the largest value that a small
 * function computes from each glyph and its corner. Width and height differ only in that function.
 */
#include "Engine/brin/text/TextMetrics.h"

#include "Engine/brin/text/PenWalk.h"

#include <algorithm>
#include <limits>

namespace Vesk
{
	namespace
	{
		// The largest of aReach(glyph, corner) over the string's bytes, 0 for an empty string.
		template <typename Reach>
		float MeasureFurthest(const InternalTextAndFontData& aFont, const std::string& aText, float aScale, Reach aReach)
		{
			if (aText.empty())
			{
				return 0.0f;
			}
			float furthest = std::numeric_limits<float>::min();
			WalkPen(aFont, aText, aScale, [&](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner)
				{ furthest = std::max(furthest, aReach(aGlyph, aCorner)); });
			return furthest;
		}
	}

	float MeasureTextWidth(const InternalTextAndFontData& aFont, const std::string& aText, float aScale)
	{
		// With scale 2, a glyph of bearing 1 and width 8 at pen 10 has its corner at (1 + 10) * 2
		// = 22 and reaches 22 + 8 = 30.
		return MeasureFurthest(aFont, aText, aScale,
			[](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner) { return aGlyph.myWidth + aCorner.x; });
	}

	float MeasureTextHeight(const InternalTextAndFontData& aFont, const std::string& aText, float aScale)
	{
		return MeasureFurthest(aFont, aText, aScale,
			[](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner) { return aGlyph.myHeight + aCorner.y; });
	}
}
