#include "Engine/brin/text/TextMetrics.h"

#include "Engine/brin/text/PenWalk.h"

#include <algorithm>
#include <limits>

namespace Vesk
{
	float MeasureTextWidth(const InternalTextAndFontData& aFont, const std::string& aText, float aScale)
	{
		if (aText.empty())
		{
			return 0.0f;
		}
		float width = std::numeric_limits<float>::min();
		WalkPen(aFont, aText, aScale, [&width](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner)
			{ width = std::max(width, aGlyph.myWidth + aCorner.x); });
		return width;
	}

	float MeasureTextHeight(const InternalTextAndFontData& aFont, const std::string& aText, float aScale)
	{
		if (aText.empty())
		{
			return 0.0f;
		}
		float height = std::numeric_limits<float>::min();
		WalkPen(aFont, aText, aScale, [&height](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner)
			{ height = std::max(height, aGlyph.myHeight + aCorner.y); });
		return height;
	}
}
