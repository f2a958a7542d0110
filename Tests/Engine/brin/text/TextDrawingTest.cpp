/*
 * Draws texts through the engine into an offscreen frame and inspects the pixels read back. Each
 * test calls BeginFrame before rendering and ReadFrame after it; the helpers then count pixels
 * that are not the grey background. Text positions have y pointing up while frame rows count down
 * from the top, hence the 128 - y in the rectangles.
 */
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/text/Text.h"

#include "EngineFixture.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
	const Rgba Grey{ 128, 128, 128, 255 };

	bool IsGrey(const Platform::Pixels& aFrame, uint32_t anX, uint32_t aY)
	{
		return PixelNear(aFrame, anX, aY, Grey, 3);
	}

	// How many pixels of the rectangle (rows from the top) differ from the clear colour.
	int CountInked(const Platform::Pixels& aFrame, uint32_t aLeft, uint32_t aTop, uint32_t aRight, uint32_t aBottom)
	{
		// The right and bottom bounds are exclusive, so neighbouring rectangles can share an edge
		// without counting a pixel twice.
		int inked = 0;
		for (uint32_t y = aTop; y < aBottom; ++y)
		{
			for (uint32_t x = aLeft; x < aRight; ++x)
			{
				inked += IsGrey(aFrame, x, y) ? 0 : 1;
			}
		}
		return inked;
	}
}

class TextDrawingTest : public EngineTest
{
};

TEST_F(TextDrawingTest, TextsDrawAtTheirSizesOutlinesScalesAndRotations)
{
	BeginFrame();
	Vesk::Text small(L"Fonts/Bremen Regular.ttf", 10, 0);
	small.SetText("Ab 10");
	small.SetPosition({ 4.0f, 114.0f });
	Vesk::Text large(L"Fonts/Bremen Regular.ttf", 20, 0);
	large.SetText("Cd\n20");
	large.SetPosition({ 4.0f, 100.0f });
	large.SetColor({ 1.0f, 0.8f, 0.0f, 1.0f });
	Vesk::Text outlined(L"Fonts/Amboy Black.otf", 16, 2);
	outlined.SetText("Ef");
	outlined.SetPosition({ 70.0f, 110.0f });
	Vesk::Text scaled(L"Fonts/Amboy Black.otf", 12, 0);
	scaled.SetText("x2");
	scaled.SetScale(2.0f);
	scaled.SetPosition({ 70.0f, 70.0f });
	scaled.SetColor({ 0.2f, 0.6f, 1.0f, 1.0f });
	Vesk::Text rotated(L"Fonts/Bremen Regular.ttf", 14, 1);
	rotated.SetText("Turn");
	rotated.myRotation = std::numbers::pi_v<float> / 4.0f;
	rotated.SetPosition({ 20.0f, 30.0f });
	for (const Vesk::Text* text : { &small, &large, &outlined, &scaled, &rotated })
	{
		// A font that failed to load would leave its text undrawn, so the test stops here rather
		// than at a puzzling pixel count.
		ASSERT_NE(text->GetFont(), nullptr);
		text->Render();
	}
	const Platform::Pixels frame = ReadFrame();

	// Every text leaves ink near its pen origin (rows from the top are 128 - y), and nowhere else is touched.
	EXPECT_GT(CountInked(frame, 4, 128 - 126, 40, 128 - 112), 10) << "the small text";
	// The pen is at y = 100, row 28; rows 14 to 29 reach from 14 pixels above it to just below.
	EXPECT_GT(CountInked(frame, 4, 128 - 114, 40, 128 - 98), 30) << "the large text";
	EXPECT_GT(CountInked(frame, 4, 128 - 92, 40, 128 - 74), 30) << "the large text's second line";
	EXPECT_GT(CountInked(frame, 70, 128 - 128, 120, 128 - 104), 40) << "the outlined text";
	EXPECT_GT(CountInked(frame, 70, 128 - 96, 126, 128 - 64), 60) << "the scaled text";
	EXPECT_EQ(CountInked(frame, 90, 128 - 30, 126, 128 - 2), 0);
	// The outline is black around white glyphs.
	bool sawOutline = false;
	// Blending white glyphs onto grey cannot give a pixel darker than the grey, so near-black here
	// can come only from the outline. Both loops stop at the first such pixel.
	for (uint32_t y = 0; y < 26 && !sawOutline; ++y)
	{
		for (uint32_t x = 70; x < 120 && !sawOutline; ++x)
		{
			sawOutline = PixelNear(frame, x, y, { 0, 0, 0, 255 }, 10);
		}
	}
	EXPECT_TRUE(sawOutline);
	EXPECT_TRUE(MatchesReference(frame, "text_sizes_outlines_rotations", myOutputFolder));
}

TEST_F(TextDrawingTest, ATextWithoutItsFontDrawsNothing)
{
	BeginFrame();
	// The capture has to surround the constructor, since the font is looked up and its failure
	// reported there.
	testing::internal::CaptureStderr();
	Vesk::Text missing(L"Fonts/Missing.ttf", 20, 0);
	const std::string report = testing::internal::GetCapturedStderr();
	EXPECT_NE(report.find("Fonts/Missing.ttf"), std::string::npos) << report;
	missing.SetText("nothing");
	missing.SetPosition({ 10.0f, 100.0f });
	// Taken just before Render, so that draw calls made earlier in the frame do not count. The
	// text is not empty, which leaves the missing font as the reason for drawing nothing.
	const uint32_t before = Vesk::DX11::ourDrawCallCount;
	missing.Render();
	EXPECT_EQ(Vesk::DX11::ourDrawCallCount, before);
	EXPECT_EQ(CountInked(ReadFrame(), 0, 0, 128, 128), 0);
}
