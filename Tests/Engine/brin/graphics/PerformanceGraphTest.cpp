/*
 * Checks a performance graph in three layers: the scale that turns seconds and sample indices into
 * pixels, the storage of samples per series, and the drawn picture. The first two need no
 * rendering and compare plain numbers. The drawing test runs inside the engine fixture, renders
 * one frame, probes chosen pixels and then compares the whole frame with a reference picture.
 */
#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/graphics/GraphScale.h"
#include "Engine/brin/graphics/PerformanceGraph.h"

#include "AssertionCatcher.h"
#include "EngineFixture.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <vector>

using Vesk::GraphScale;

TEST(GraphScale, TheTopIsAThirtiethOfASecondOrTheLargestSample)
{
	struct Case
	{
		const char* name;
		std::vector<std::vector<float>> series;
		float thirtiethY;
		float sixtiethY;
	};
	// The rectangle spans y 100 to 400 pixels of a 1000-pixel height.
	const Case cases[] = {
		{ "no samples", {}, 400.0f, 250.0f },
		{ "all below", { { 0.01f, 0.02f }, { 0.03f } }, 400.0f, 250.0f },
		{ "a tenth of a second", { { 0.01f }, { 0.1f, 0.02f } }, 200.0f, 150.0f },
	};
	for (const Case& testCase : cases)
	{
		const GraphScale scale({ 0.5f, 0.1f }, { 1.0f, 0.4f }, { 1000.0f, 1000.0f }, testCase.series);
		// Time zero sits at y 100 and the top value 300 pixels further. With a largest sample of
		// 0.1 s, 1/30 s is a third of the range and lands at 100 + 100 = 200, and 1/60 s at 150.
		// When all samples are below 1/30 s that value is itself the top, giving 400 and 250.
		EXPECT_NEAR(scale.GetY(1.0f / 30.0f), testCase.thirtiethY, 1e-3f) << testCase.name;
		EXPECT_NEAR(scale.GetY(1.0f / 60.0f), testCase.sixtiethY, 1e-3f) << testCase.name;
		EXPECT_NEAR(scale.GetY(0.0f), 100.0f, 1e-3f) << testCase.name;
	}
}

TEST(GraphScale, SamplesSpanTheWidthAndLabelsEndFifteenPixelsIn)
{
	const GraphScale scale({ 0.4f, 0.9f }, { 1.0f, 1.0f }, { 1000.0f, 500.0f }, {});
	EXPECT_FLOAT_EQ(scale.GetX(0), 400.0f);
	// The 600 pixels from 400 to 1000 hold 300 steps of 2 pixels, so sample 150 lies at 400 + 300.
	EXPECT_FLOAT_EQ(scale.GetX(150), 700.0f);
	EXPECT_FLOAT_EQ(scale.GetX(300), 1000.0f);
	EXPECT_FLOAT_EQ(scale.GetBottom(), 450.0f);
	// Worked back from the right edge: the last label ends at 1000 - 15 = 985 and so starts at
	// 935. With gaps of 10 pixels, the 40-wide label starts at 885 and the 30-wide one at 845.
	EXPECT_EQ(scale.PlaceLabels({ 30.0f, 40.0f, 50.0f }), (std::vector<float>{ 845.0f, 885.0f, 935.0f }));
	EXPECT_EQ(scale.PlaceLabels({}), std::vector<float>{});
}

TEST(PerformanceGraph, KeepsTheLast301SamplesOfEachSeries)
{
	Vesk::PerformanceGraph graph;
	graph.Init({}, { { 1, 1, 1, 1 }, { 1, 0, 0, 1 } }, "Title", { "A", "B" }, L"Fonts/Missing.ttf");
	// The values 0 to 301 are one more than fits. The 301 kept samples form the 300 steps that
	// span the graph's full width.
	for (int sample = 0; sample < 302; ++sample)
	{
		graph.AddValue(0, static_cast<float>(sample));
	}
	graph.AddValue(1, 5.0f);
	ASSERT_EQ(graph.GetSeries()[0].size(), 301u);
	EXPECT_EQ(graph.GetSeries()[0].front(), 1.0f) << "the 302nd sample dropped the oldest";
	EXPECT_EQ(graph.GetSeries()[0].back(), 301.0f);
	EXPECT_EQ(graph.GetSeries()[1], std::vector<float>{ 5.0f });
	// Two names were given to Init, so 2 is the first index out of range.
	EXPECT_ASSERTION(graph.AddValue(2, 1.0f), "No such series");
}

class PerformanceGraphDrawingTest : public EngineTest
{
protected:
	// Set in the constructor because GoogleTest runs it before SetUp.
	PerformanceGraphDrawingTest() { myDebugFeatures = Vesk::DebugFeature::PerformanceGraph; }
};

TEST_F(PerformanceGraphDrawingTest, DrawsBackgroundReferenceLinesSeriesAndTexts)
{
	Vesk::PerformanceGraph graph;
	graph.Init({ 0.1f, 0.1f, 0.1f, 0.8f }, { { 1, 1, 1, 1 }, { 1, 0.8f, 0, 1 }, { 0, 0.4f, 1, 1 } }, "Computing time",
		{ "Total", "Update", "Render" }, L"Fonts/Amboy Black.otf");
	graph.SetRect({ 0.0f, 0.3f }, { 1.0f, 1.0f });
	for (int sample = 0; sample < 301; ++sample)
	{
		// Both levels stay below 1/30 s, so the top of the scale does not move: 1/60 s runs at
		// half height and 1/40 s at three quarters.
		graph.AddValue(0, sample < 150 ? 1.0f / 60.0f : 1.0f / 40.0f);
		graph.AddValue(1, 0.004f + 0.002f * static_cast<float>(sample % 5));
	}
	graph.AddValue(2, 0.01f);
	graph.AddValue(2, 0.01f);
	BeginFrame();
	graph.Render();
	const Platform::Pixels frame = ReadFrame();

	// The rectangle covers rows 0 to 89; the 1/30 s line lies on its top edge and the 1/60 s line
	// halfway down, where the first half of the total series runs too.
	int inkedUnder = 0;
	for (uint32_t y = 91; y < 112; ++y)
	{
		for (uint32_t x = 0; x < 128; ++x)
		{
			inkedUnder += PixelNear(frame, x, y, { 128, 128, 128, 255 }, 3) ? 0 : 1;
		}
	}
	EXPECT_GT(inkedUnder, 100) << "the title and labels under the rectangle";
	bool totalOnSixtieth = false;
	// Column 30 of 128 is about sample 70, well within the first 150 samples at 1/60 s. Four rows
	// around the middle of the 90-row rectangle allow for line placement.
	for (uint32_t y = 43; y < 47; ++y)
	{
		totalOnSixtieth = totalOnSixtieth || PixelNear(frame, 30, y, { 255, 255, 255, 255 }, 40);
	}
	EXPECT_TRUE(totalOnSixtieth) << "the total series on the 1/60 s line";
	EXPECT_TRUE(PixelNear(frame, 2, 110, { 128, 128, 128, 255 }, 3));
	EXPECT_TRUE(PixelNear(frame, 100, 70, PixelAt(frame, 100, 71), 3)) << "the background is even between lines";
	EXPECT_TRUE(MatchesReference(frame, "performance_graph", myOutputFolder));
}
