#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include "EngineFixture.h"
#include "PictureColours.h"
#include "ReferencePicture.h"
#include "AssertionCatcher.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;
using Vesk::LinePrimitive;

namespace
{
	const Color RedLine{ 1.0f, 0.0f, 0.0f, 1.0f };
	const Color GreenLine{ 0.0f, 1.0f, 0.0f, 1.0f };

	// 1100 short horizontal lines in columns of 100, red in the first chunk of 1000 and green in
	// the second; line i lies on pixel row 127 - (10 + i % 100) of the read-back.
	std::vector<LinePrimitive> MakeColumnsOfLines()
	{
		std::vector<LinePrimitive> lines;
		for (int index = 0; index < 1100; ++index)
		{
			const float x = 5.0f + static_cast<float>(index / 100) * 11.0f;
			const float y = 10.5f + static_cast<float>(index % 100);
			lines.push_back({ index < 1000 ? RedLine : GreenLine, { x, y, 0.0f }, { x + 8.0f, y, 0.0f } });
		}
		return lines;
	}
}

class LineDrawingTest : public EngineTest
{
protected:
	Vesk::LineDrawer& GetLineDrawer()
	{
		return Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetLineDrawer();
	}

	// Draws the lines in chunks of the largest count one call takes; tells how many draw calls that took.
	uint32_t DrawInChunks(const std::vector<LinePrimitive>& someLines)
	{
		const uint32_t before = Vesk::DX11::ourDrawCallCount;
		for (std::size_t first = 0; first < someLines.size(); first += Vesk::LineDrawer::MaxLinesPerDraw)
		{
			const std::size_t count = std::min<std::size_t>(Vesk::LineDrawer::MaxLinesPerDraw, someLines.size() - first);
			GetLineDrawer().Draw(&someLines[first], static_cast<int>(count));
		}
		return Vesk::DX11::ourDrawCallCount - before;
	}
};

TEST_F(LineDrawingTest, ScreenLinesPastOneChunkAreAllDrawnInTheirColours)
{
	BeginFrame();
	EXPECT_EQ(DrawInChunks(MakeColumnsOfLines()), 2u);
	const Platform::Pixels frame = ReadFrame();

	EXPECT_TRUE(PixelNear(frame, 9, 127 - 10, Red));
	EXPECT_TRUE(PixelNear(frame, 9 + 99, 127 - 109, Red)) << "the last line of the first chunk";
	EXPECT_TRUE(PixelNear(frame, 9 + 110, 127 - 10, Green)) << "the first line of the second chunk";
	EXPECT_TRUE(PixelNear(frame, 9 + 110, 127 - 109, Green));
	EXPECT_TRUE(PixelNear(frame, 9, 127 - 112, Grey)) << "above the columns";
	EXPECT_TRUE(PixelNear(frame, 14, 127 - 50, Grey)) << "between two columns";
	EXPECT_TRUE(MatchesReference(frame, "lines_2d_chunks", myOutputFolder));
}

TEST_F(LineDrawingTest, WorldLinesAreSeenThroughTheCameraAndMovedByTheCurrentTransform)
{
	BeginFrame();
	Vesk::Camera camera;
	camera.SetPerspectiveProjection(90.0f, { 128.0f, 128.0f }, 0.1f, 100.0f);
	camera.SetPosition({ 0.0f, 0.0f, -10.0f });
	GetStateStack().SetCamera(camera);
	// A fan of 1500 lines from the centre, turning from red to blue, at the depth of the camera's
	// distance, so that a radius of 10 reaches the picture's edge.
	std::vector<LinePrimitive> fan;
	for (int index = 0; index < 1500; ++index)
	{
		const float angle = static_cast<float>(index) / 1500.0f * 2.0f * std::numbers::pi_v<float>;
		const float share = static_cast<float>(index) / 1499.0f;
		fan.push_back({ { 1.0f - share, 0.0f, share, 1.0f }, { 0.0f, 0.0f, 0.0f }, { 5.0f * std::cos(angle), 5.0f * std::sin(angle), 0.0f } });
	}
	EXPECT_EQ(DrawInChunks(fan), 2u);
	// The same fan moved right and up by the transform: the state stack's matrix applies to lines too.
	GetStateStack().GetTransform() = Vesk::Matrix4x4({ 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 6.0f, 6.0f, 0, 1 });
	EXPECT_EQ(DrawInChunks(fan), 2u);
	const Platform::Pixels frame = ReadFrame();

	// Radius 5 at distance 10 with a 90-degree view reaches a quarter of the picture from the centre.
	EXPECT_TRUE(PixelNear(frame, 64 + 20, 63, Red, 40)) << "the first lines point right";
	EXPECT_TRUE(PixelNear(frame, 64 + 40, 64, Grey)) << "past the fan's end";
	EXPECT_FALSE(PixelNear(frame, 64 + 38 + 5, 64 - 38, Grey, 60)) << "the small fan sits up and right";
	EXPECT_TRUE(PixelNear(frame, 2, 2, Grey));
	EXPECT_TRUE(MatchesReference(frame, "lines_3d_fan", myOutputFolder));
}

TEST_F(LineDrawingTest, LinesWithoutTheirShadersDrawNothingRatherThanUseTheShadersBoundBefore)
{
	Vesk::LineDrawer drawer(Vesk::Engine::GetInstance());
	{
		const TemporaryFolder emptyData;
		const ScopedWorkingDirectory inEmptyData(emptyData.GetPath());
		EXPECT_TRUE(drawer.Init()) << "missing shaders do not fail the start";
	}
	EXPECT_FALSE(drawer.IsLoaded());

	BeginFrame();
	// A sprite binds its own program and layout, which a careless line draw would inherit.
	{
		Vesk::Sprite2DInstanceData sprite;
		sprite.myPosition = { 0.0f, 128.0f };
		sprite.mySize = { 20.0f, 20.0f };
		GetSpriteDrawer().BeginBatch({}).Draw2D(&sprite, 1);
	}
	const uint32_t before = Vesk::DX11::ourDrawCallCount;
	const std::vector<LinePrimitive> lines = MakeColumnsOfLines();
	drawer.Draw(lines.data(), 1000);
	EXPECT_EQ(Vesk::DX11::ourDrawCallCount, before);
	const Platform::Pixels frame = ReadFrame();
	EXPECT_TRUE(PixelNear(frame, 9, 127 - 10, Grey));
	EXPECT_TRUE(PixelNear(frame, 40, 127 - 60, Grey));
}

TEST_F(LineDrawingTest, OneCallTakesAtMostAThousandLines)
{
	BeginFrame();
	const std::vector<LinePrimitive> lines = MakeColumnsOfLines();
	const uint32_t before = Vesk::DX11::ourDrawCallCount;
	GetLineDrawer().Draw(lines.data(), 1000);
	GetLineDrawer().Draw(lines.data(), 0);
	EXPECT_EQ(Vesk::DX11::ourDrawCallCount - before, 2u) << "an empty list still issues its draw";
	EXPECT_ASSERTION(GetLineDrawer().Draw(lines.data(), 1001), "A single multi Primivive can only draw 1000 lines");

	const std::vector<Color> colors(1001, RedLine);
	const std::vector<Vector3f> points(1001);
	EXPECT_ASSERTION(GetLineDrawer().DrawMulti({ colors.data(), points.data(), points.data(), 1001 }),
		"A single multi Primivive can only draw 1000 lines");
}
