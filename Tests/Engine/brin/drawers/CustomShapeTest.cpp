/*
 * Checks custom shapes from their points to the finished picture. The first tests need no engine:
 * they cover how points are numbered into triangles, how many vertices are sent and drawn, and the
 * matrix that places a shape. The last one draws through the running engine and reads the frame
 * back. Shapes are placed in pixels with y counted from the bottom, while read-back rows count
 * from the top, hence the 128 - y in the pixel checks.
 */
#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/CustomShape.h"
#include "Engine/brin/drawers/CustomShapeDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/math/Vector4.h"

#include "EngineFixture.h"
#include "PictureColours.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonUtilities::Color;
using Vesk::CustomShape;
using Vesk::CustomShapeDrawer;

namespace
{
	// Two triangles share the diagonal from (0, 0) to (1, 1), both clockwise with y up. Each
	// corner doubles as its texture coordinate. The shape is returned still building, so the
	// caller decides whether to call BuildShape.
	CustomShape MakeSquare(const Color& aColor)
	{
		CustomShape shape;
		const CommonUtilities::Vector2f corners[] = { { 0, 0 }, { 1, 1 }, { 1, 0 }, { 0, 0 }, { 0, 1 }, { 1, 1 } };
		for (const CommonUtilities::Vector2f& corner : corners)
		{
			shape.AddPoint(corner, aColor, corner);
		}
		return shape;
	}
}

TEST(CustomShape, PointsCountTheTrianglesCompletedBeforeThem)
{
	CustomShape shape;
	EXPECT_FALSE(shape.myIsBuilding);
	// Seven points make two whole triangles and one left over: a point's number is its index
	// divided by 3, rounded down, so index 6 gets 2.
	for (int point = 0; point < 7; ++point)
	{
		shape.AddPoint({ static_cast<float>(point), 1.0f }, { 1, 0, 0, 1 }, { 0.5f, 0.25f });
	}
	ASSERT_EQ(shape.myVertices.size(), 7u);
	EXPECT_EQ(shape.myTriangleCount, 2u);
	const uint32_t expectedNumbers[] = { 0, 0, 0, 1, 1, 1, 2 };
	for (std::size_t index = 0; index < 7; ++index)
	{
		EXPECT_EQ(shape.myVertices[index].myTriangleNumber, expectedNumbers[index]) << "point " << index;
		EXPECT_EQ(shape.myVertices[index].myPosition.z, 0.0f);
	}
	EXPECT_TRUE(shape.myIsBuilding);
	shape.BuildShape();
	EXPECT_FALSE(shape.myIsBuilding);
	EXPECT_EQ(shape.myTexture, nullptr) << "without an engine there is no white square to take";
}

TEST(CustomShapeDrawer, SendsAtMostTheBufferAndDrawsOnlyWholeTriangles)
{
	struct Case
	{
		std::size_t vertices;
		std::size_t sent;
		bool drawn;
	};
	// The buffer holds 69984 vertices, a multiple of 3. Hence 69985 is cut to 69984 and drawn,
	// while 69983 fits uncut, leaves two vertices over and is not drawn. Zero divides by 3 too but
	// counts as not drawable.
	const Case cases[] = {
		{ 0, 0, false },
		{ 3, 3, true },
		{ 4, 4, false },
		{ 6, 6, true },
		{ 69984, 69984, true },
		{ 69985, 69984, true },
		{ 69986, 69984, true },
		{ 69983, 69983, false },
	};
	for (const Case& testCase : cases)
	{
		const std::size_t sent = CustomShapeDrawer::CountSentVertices(testCase.vertices);
		EXPECT_EQ(sent, testCase.sent) << testCase.vertices << " vertices";
		EXPECT_EQ(CustomShapeDrawer::IsDrawable(sent), testCase.drawn) << testCase.vertices << " vertices";
	}
}

TEST(CustomShapeDrawer, TheShapeMatrixScalesTurnsAndMoves)
{
	CustomShape shape;
	shape.mySize = { 200.0f, 100.0f };
	shape.myPosition = { 50.0f, 60.0f };
	const Vesk::Matrix4x4 placed = CustomShapeDrawer::MakeShapeMatrix(shape);
	// Points are row vectors, multiplied from the left: (1, 1) scales to (200, 100) and moves to
	// (250, 160).
	const Vesk::Vector4 lowerLeft = Vesk::Vector4{ 0, 0, 0, 1 } * placed;
	const Vesk::Vector4 upperRight = Vesk::Vector4{ 1, 1, 0, 1 } * placed;
	EXPECT_EQ(lowerLeft, (Vesk::Vector4{ 50, 60, 0, 1 }));
	EXPECT_EQ(upperRight, (Vesk::Vector4{ 250, 160, 0, 1 }));

	shape.myRotation = std::numbers::pi_v<float> / 2.0f;
	// Scaling comes before turning: (1, 0) becomes (200, 0), turns to (0, 200) and moves to (50,
	// 260). Turned first, it would take the height of 100 and end at y 160.
	const Vesk::Vector4 turned = Vesk::Vector4{ 1, 0, 0, 1 } * CustomShapeDrawer::MakeShapeMatrix(shape);
	EXPECT_NEAR(turned.x, 50.0f, 1e-4f) << "a quarter turn takes +x to +y";
	EXPECT_NEAR(turned.y, 260.0f, 1e-4f);
}

class CustomShapeDrawingTest : public EngineTest
{
protected:
	CustomShapeDrawer& GetDrawer()
	{
		return Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetCustomShapeDrawer();
	}
};

TEST_F(CustomShapeDrawingTest, ShapesArePlacedInPixelsInTheirSrgbVertexColours)
{
	BeginFrame();
	CustomShape square = MakeSquare({ 1.0f, 0.5f, 0.0f, 1.0f });
	square.BuildShape();
	// With an engine running, BuildShape fills in the white square, which leaves the vertex
	// colours as they are.
	EXPECT_EQ(square.myTexture, GetTextureManager().GetWhiteSquare());
	square.mySize = { 60.0f, 30.0f };
	square.myPosition = { 20.0f, 40.0f };
	GetDrawer().Draw(square);

	// A triangle of three colours, turned by 30 degrees about its first point.
	CustomShape triangle;
	triangle.AddPoint({ 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f, 1.0f }, {});
	triangle.AddPoint({ 0.0f, 1.0f }, { 0.0f, 1.0f, 0.0f, 1.0f }, {});
	triangle.AddPoint({ 1.0f, 0.0f }, { 0.0f, 0.0f, 1.0f, 1.0f }, {});
	triangle.mySize = { 40.0f, 40.0f };
	triangle.myPosition = { 80.0f, 80.0f };
	// The corners land at about (80, 80), (60, 114.6) and (114.6, 100), all inside the picture.
	triangle.myRotation = std::numbers::pi_v<float> / 6.0f;
	GetDrawer().Draw(triangle);

	// Four points make no whole triangles: nothing of the shape is drawn.
	CustomShape broken = MakeSquare({ 0.0f, 0.0f, 0.0f, 1.0f });
	broken.myVertices.resize(4);
	broken.mySize = { 128.0f, 128.0f };
	const uint32_t before = Vesk::DX11::ourDrawCallCount;
	GetDrawer().Draw(broken);
	// Four vertices are sent but are no multiple of 3, so the shape is dropped before a draw call
	// is counted.
	EXPECT_EQ(Vesk::DX11::ourDrawCallCount, before);
	const Platform::Pixels frame = ReadFrame();

	// x 20 to 80 and y 40 to 70 from the bottom: rows 58 to 87 of the read-back. The sRGB colour
	// comes back as given.
	EXPECT_TRUE(PixelNear(frame, 21, 128 - 41, { 255, 128, 0, 255 }, 2));
	EXPECT_TRUE(PixelNear(frame, 79, 128 - 69, { 255, 128, 0, 255 }, 2));
	// Just outside the square: column 81 is past its right edge at 80, and row 57 is above its top
	// row 58.
	EXPECT_TRUE(PixelNear(frame, 81, 128 - 41, Grey));
	EXPECT_TRUE(PixelNear(frame, 21, 128 - 71, Grey));
	EXPECT_TRUE(PixelNear(frame, 5, 5, Grey)) << "the broken shape";
	EXPECT_TRUE(MatchesReference(frame, "custom_shapes", myOutputFolder));
}
