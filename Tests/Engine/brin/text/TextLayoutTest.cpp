#include <gtest/gtest.h>

#include "Engine/brin/text/Text.h"
#include "Engine/brin/text/TextLayout.h"
#include "SyntheticFont.h"

#include <numbers>

namespace
{
	// A text without the engine: no font of its own, so the synthetic one is handed to the layout.
	Vesk::Text MakeText(const std::string& aString, float aScale, const CommonUtilities::Vector2f& aPosition)
	{
		Vesk::Text text(L"Fonts/Bremen Regular.ttf", 20, 0);
		text.SetText(aString);
		text.SetScale(aScale);
		text.SetPosition(aPosition);
		return text;
	}

	void ExpectCorner(const Vesk::Sprite2DInstanceData& aSprite, float anX, float aY)
	{
		EXPECT_NEAR(aSprite.myPosition.x, anX, 1e-4f);
		EXPECT_NEAR(aSprite.myPosition.y, aY, 1e-4f);
	}
}

TEST(TextLayoutTest, EveryByteBecomesASpriteAtItsScaledCornerPlusThePosition)
{
	const std::unique_ptr<Vesk::InternalTextAndFontData> font = MakeSyntheticFont();
	Vesk::Text text = MakeText("A g\nA", 2.0f, { 100.0f, 50.0f });
	text.SetColor(CommonUtilities::Color(0.1f, 0.2f, 0.3f, 0.4f));
	const std::vector<Vesk::Sprite2DInstanceData> sprites = Vesk::LayOutText(*font, text);
	ASSERT_EQ(sprites.size(), 5u);

	ExpectCorner(sprites[0], 100.0f + 2.0f, 50.0f + 24.0f);
	ExpectCorner(sprites[1], 100.0f + 22.0f, 50.0f);
	ExpectCorner(sprites[2], 100.0f + 34.0f, 50.0f + 20.0f);
	ExpectCorner(sprites[3], 100.0f + 54.0f, 50.0f);
	// The second line starts 14 + 6 lower, 'g' being the tallest so far; the drop scales too.
	ExpectCorner(sprites[4], 100.0f + 2.0f, 50.0f + 2.0f * (12.0f - 20.0f));

	const Vesk::Sprite2DInstanceData& a = sprites[0];
	EXPECT_FLOAT_EQ(a.mySize.x, 20.0f);
	EXPECT_FLOAT_EQ(a.mySize.y, 24.0f);
	EXPECT_FLOAT_EQ(a.myPivot.x, 0.0f);
	EXPECT_FLOAT_EQ(a.myPivot.y, 0.0f);
	EXPECT_FLOAT_EQ(a.myScale.x, 1.0f);
	EXPECT_FLOAT_EQ(a.myScale.y, 1.0f);
	// The glyph's rectangle, top 0.5 and bottom 0.625 from the atlas's top, as v from its bottom.
	EXPECT_FLOAT_EQ(a.myUVRect[0], 0.25f);
	EXPECT_FLOAT_EQ(a.myUVRect[1], 0.375f);
	EXPECT_FLOAT_EQ(a.myUVRect[2], 0.375f);
	EXPECT_FLOAT_EQ(a.myUVRect[3], 0.5f);
	EXPECT_FLOAT_EQ(a.myColor.b, 0.3f);
	EXPECT_FLOAT_EQ(a.myColor.a, 0.4f);
	EXPECT_FLOAT_EQ(a.myRotation, 0.0f);
	EXPECT_FALSE(a.myIsHidden);
	// The space and the newline are drawn too, as empty sprites.
	EXPECT_FLOAT_EQ(sprites[1].mySize.x, 0.0f);
	EXPECT_FLOAT_EQ(sprites[3].mySize.y, 0.0f);
}

TEST(TextLayoutTest, ARotatedTextTurnsAboutTheCentreOfItsUnscaledGlyphBoxThenMoves)
{
	const std::unique_ptr<Vesk::InternalTextAndFontData> font = MakeSyntheticFont();
	struct Case
	{
		float scale;
		float rotation;
		float x;
		float y;
	};
	// "A" has its corner at (1, 12) × scale and a box reaching 10 by 12 further, unscaled.
	const Case cases[] = {
		// Scale 1: box (1, 12) to (11, 24), centre (6, 18); a quarter turn takes the corner to (12, 13).
		{ 1.0f, std::numbers::pi_v<float> / 2.0f, 12.0f, 13.0f },
		// Scale 2: corner (2, 24), box to (12, 36), centre (7, 30); the corner goes to (13, 25).
		{ 2.0f, std::numbers::pi_v<float> / 2.0f, 13.0f, 25.0f },
		// A half turn mirrors the corner through the centre.
		{ 1.0f, std::numbers::pi_v<float>, 11.0f, 24.0f },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "scale " << testCase.scale << ", rotation " << testCase.rotation);
		Vesk::Text text = MakeText("A", testCase.scale, { 300.0f, -40.0f });
		text.myRotation = testCase.rotation;
		const std::vector<Vesk::Sprite2DInstanceData> sprites = Vesk::LayOutText(*font, text);
		ASSERT_EQ(sprites.size(), 1u);
		ExpectCorner(sprites[0], 300.0f + testCase.x, -40.0f + testCase.y);
		EXPECT_FLOAT_EQ(sprites[0].myRotation, testCase.rotation);
		EXPECT_FLOAT_EQ(sprites[0].mySize.x, 10.0f * testCase.scale);
	}
}

TEST(TextLayoutTest, WithoutTheEngineATextHasNoFontMeasuresZeroAndDrawsNothing)
{
	Vesk::Text text = MakeText("Hello", 1.0f, {});
	EXPECT_EQ(text.GetFont(), nullptr);
	EXPECT_EQ(text.GetWidth(), 0.0f);
	EXPECT_EQ(text.GetHeight(), 0.0f);
	text.Render();
}
