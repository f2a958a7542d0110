/*
 * Turns a text into sprite instances by walking its string with the same pen as the measuring
 * code. An unrotated text takes one walk; a rotated one takes an earlier walk to find the pivot
 * that all its corners turn about. The text's position is added last, so the pivot and the turn
 * are worked out relative to the text's own origin.
 */
#include "Engine/brin/text/TextLayout.h"

#include "Engine/brin/text/PenWalk.h"
#include "Engine/brin/text/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vesk
{
	namespace
	{
		CommonUtilities::Vector2f FindPivot(const InternalTextAndFontData& aFont, const Text& aText)
		{
			// Starting from opposite infinities lets the first glyph set all four sides. An empty
			// string leaves them infinite and the centre not a number, but then the second walk
			// visits no byte and nothing reads the pivot.
			constexpr float infinity = std::numeric_limits<float>::infinity();
			CommonUtilities::Vector2f lowest(infinity, infinity);
			CommonUtilities::Vector2f highest(-infinity, -infinity);
			WalkPen(aFont, aText.GetText(), aText.GetScale(),
				[&](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner)
				{
					lowest.x = std::min(lowest.x, aCorner.x);
					lowest.y = std::min(lowest.y, aCorner.y);
					highest.x = std::max(highest.x, aCorner.x + aGlyph.myWidth);
					highest.y = std::max(highest.y, aCorner.y + aGlyph.myHeight);
				});
			return CommonUtilities::Vector2f((lowest.x + highest.x) * 0.5f, (lowest.y + highest.y) * 0.5f);
		}
	}

	std::vector<Sprite2DInstanceData> LayOutText(const InternalTextAndFontData& aFont, const Text& aText)
	{
		std::vector<Sprite2DInstanceData> sprites;
		sprites.reserve(aText.GetText().size());
		const float scale = aText.GetScale();
		const float rotation = aText.myRotation;
		const CommonUtilities::Vector2f pivot = rotation != 0.0f ? FindPivot(aFont, aText) : CommonUtilities::Vector2f();
		const float cosine = std::cos(rotation);
		const float sine = std::sin(rotation);
		WalkPen(aFont, aText.GetText(), scale,
			[&](const GlyphRecord& aGlyph, const CommonUtilities::Vector2f& aCorner)
			{
				CommonUtilities::Vector2f corner = aCorner;
				if (rotation != 0.0f)
				{
					// Turns the corner's offset from the pivot: for a quarter turn, cosine 0 and
					// sine 1, an offset of (10, 0) becomes (0, 10).
					const CommonUtilities::Vector2f fromPivot(aCorner.x - pivot.x, aCorner.y - pivot.y);
					corner.x = pivot.x + fromPivot.x * cosine - fromPivot.y * sine;
					corner.y = pivot.y + fromPivot.y * cosine + fromPivot.x * sine;
				}
				Sprite2DInstanceData& sprite = sprites.emplace_back();
				sprite.myPosition = CommonUtilities::Vector2f(corner.x + aText.GetPosition().x, corner.y + aText.GetPosition().y);
				sprite.myPivot = CommonUtilities::Vector2f(0.0f, 0.0f);
				sprite.mySize = CommonUtilities::Vector2f(aGlyph.myWidth * scale, aGlyph.myHeight * scale);
				sprite.myScale = CommonUtilities::Vector2f(1.0f, 1.0f);
				sprite.myColor = aText.GetColor();
				// Glyph rectangles count v from the atlas's top row, sprite rectangles from the bottom.
				sprite.myUVRect[0] = aGlyph.myUVRect[0];
				// Flipping also swaps the two edges, which keeps the smaller v first: a glyph
				// spanning 0.25 to 0.5 from the top becomes 0.5 to 0.75 from the bottom.
				sprite.myUVRect[1] = 1.0f - aGlyph.myUVRect[3];
				sprite.myUVRect[2] = aGlyph.myUVRect[2];
				sprite.myUVRect[3] = 1.0f - aGlyph.myUVRect[1];
				sprite.myRotation = rotation;
			});
		return sprites;
	}
}
