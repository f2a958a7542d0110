/*
 * Draws debug shapes through Debugger's static functions and compares the resulting line commands
 * with hand-worked segments. A shape's lines become readable after RenderBuffer swaps, so the
 * tests draw, swap and then read the 2D or 3D list. The fixture owns both the buffer and the
 * debugger and switches draw mode on, without which the shapes add nothing. Comparison covers the
 * order and direction of segments as well as their positions, so changing the order in which a
 * shape emits its sides breaks these tests.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Other/Debugger.h"

#include <functional>
#include <numbers>
#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// A quarter turn carries one axis onto another, which keeps the expected corners at whole
	// numbers.
	constexpr float ourHalfPi = std::numbers::pi_v<float> / 2.0f;

	struct Segment
	{
		Vector3f from;
		Vector3f to;
	};

	// Screen segments share LineCommand's three-component positions, with z expected to be 0.
	Segment Flat(const Vector2f& aFrom, const Vector2f& aTo)
	{
		return { { aFrom.x, aFrom.y, 0.0f }, { aTo.x, aTo.y, 0.0f } };
	}

	bool Near(const Vector3f& aLeft, const Vector3f& aRight)
	{
		// Turned corners carry rounding error: the cosine of a float quarter turn is about -4e-8
		// rather than 0, so exact comparison would fail.
		constexpr float tolerance = 1e-5f;
		return std::abs(aLeft.x - aRight.x) < tolerance && std::abs(aLeft.y - aRight.y) < tolerance &&
			std::abs(aLeft.z - aRight.z) < tolerance;
	}

	std::string Describe(const Vector3f& aPoint)
	{
		// Appended rather than built from "(" + ...: GCC 12 at -O3 misreads that as an overlapping copy (-Wrestrict).
		std::string text = "(";
		text.append(std::to_string(aPoint.x)).append(", ").append(std::to_string(aPoint.y)).append(", ");
		return text.append(std::to_string(aPoint.z)).append(")");
	}

	void ExpectSegments(const std::vector<LineCommand>& someLines, const std::vector<Segment>& someExpected,
		const std::string& aName)
	{
		// A wrong count leaves this helper at once, which keeps the indexing below in range. The
		// caller still goes on to its next case.
		ASSERT_EQ(someLines.size(), someExpected.size()) << aName;
		for (std::size_t index = 0; index < someLines.size(); ++index)
		{
			// The same line with its ends exchanged counts as a mismatch.
			EXPECT_TRUE(Near(someLines[index].myFromPosition, someExpected[index].from) &&
				Near(someLines[index].myToPosition, someExpected[index].to))
				<< aName << " segment " << index << ": " << Describe(someLines[index].myFromPosition) << " to "
				<< Describe(someLines[index].myToPosition) << ", expected " << Describe(someExpected[index].from) << " to "
				<< Describe(someExpected[index].to);
		}
	}


	// The drawing is held as a function so that it runs when its case's turn comes. Building the
	// table must not draw, or the first swap would publish the lines of several cases together.
	struct Case
	{
		const char* name;
		std::function<void()> draw;
		std::vector<Segment> segments;
	};
}

class DebuggerShapes : public testing::Test
{
protected:
	DebuggerShapes() { myDebugger.ToggleDrawMode(); }

	// What the shapes added in this frame, as the render loop sees it after the swap.
	template <typename TGetLines>
	std::vector<LineCommand> TakeLines(const TGetLines& aGetLines)
	{
		// The getter is passed in and called after the swap; a list fetched before it would not
		// yet show this frame's lines. Returning by value gives the caller its own copy.
		myBuffer.Swap();
		return aGetLines();
	}

	RenderBuffer myBuffer;
	Debugger myDebugger;
};

TEST_F(DebuggerShapes, BoxesSpheresAndLinesBecomeTheseWorldSegments)
{
	const Color color;
	// A full box has twelve edges, four per axis. Zero-length segments are left out, but
	// coinciding ones are kept, so the flat box lists its x edges twice. In the first turned box
	// the end (1, 0, 0) goes to (0, 1, 0) about z and then to (0, 0, 1) about x, giving (10, 0, 1)
	// after the move; turning about x first would have left it on the y axis. A sphere of
	// resolution 4 gives 4 steps in 3 planes, 12 segments, and resolution 2 gives diameters drawn
	// there and back.
	const Case cases[] = {
		{ "line", [&] { Debugger::DrawLine3D({ 1, 2, 3 }, { 4, 5, 6 }, color); }, { { { 1, 2, 3 }, { 4, 5, 6 } } } },
		{ "box from min and max: the x, y and z edges",
			[&] { Debugger::DrawAABB({ 0, 0, 0 }, { 1, 2, 3 }, color, false); },
			{ { { 0, 0, 0 }, { 1, 0, 0 } }, { { 0, 0, 3 }, { 1, 0, 3 } }, { { 0, 2, 0 }, { 1, 2, 0 } }, { { 0, 2, 3 }, { 1, 2, 3 } },
				{ { 0, 0, 0 }, { 0, 2, 0 } }, { { 1, 0, 0 }, { 1, 2, 0 } }, { { 0, 0, 3 }, { 0, 2, 3 } }, { { 1, 0, 3 }, { 1, 2, 3 } },
				{ { 0, 0, 0 }, { 0, 0, 3 } }, { { 1, 0, 0 }, { 1, 0, 3 } }, { { 0, 2, 0 }, { 0, 2, 3 } }, { { 1, 2, 0 }, { 1, 2, 3 } } } },
		{ "flat box with diagonals: no edges of zero length",
			[&] { Debugger::DrawAABB({ 0, 0, 0 }, { 2, 0, 2 }, color, true); },
			{ { { 0, 0, 0 }, { 2, 0, 0 } }, { { 0, 0, 2 }, { 2, 0, 2 } }, { { 0, 0, 0 }, { 2, 0, 0 } }, { { 0, 0, 2 }, { 2, 0, 2 } },
				{ { 0, 0, 0 }, { 2, 0, 0 } }, { { 2, 0, 0 }, { 0, 0, 0 } }, { { 0, 0, 2 }, { 2, 0, 2 } }, { { 2, 0, 2 }, { 0, 0, 2 } },
				{ { 0, 0, 0 }, { 0, 0, 2 } }, { { 2, 0, 0 }, { 2, 0, 2 } }, { { 0, 0, 0 }, { 0, 0, 2 } }, { { 2, 0, 0 }, { 2, 0, 2 } },
				{ { 0, 0, 0 }, { 2, 0, 2 } }, { { 2, 0, 0 }, { 0, 0, 2 } }, { { 0, 0, 0 }, { 2, 0, 2 } }, { { 2, 0, 0 }, { 0, 0, 2 } } } },
		{ "a box of one point", [&] { Debugger::DrawAABB({ 1, 1, 1 }, { 1, 1, 1 }, color, true); }, {} },
		{ "box of height only, with the diagonals of its y faces",
			[&] { Debugger::DrawAABB({ 0, 0, 0 }, { 0, 1, 0 }, color, true); },
			{ { { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } },
				{ { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } } } },
		{ "turned box: about z first, then x",
			[&] { Debugger::DrawBox({ 10, 0, 0 }, { 2, 0, 0 }, { ourHalfPi, 0, ourHalfPi }, color, false); },
			{ { { 10, 0, -1 }, { 10, 0, 1 } }, { { 10, 0, -1 }, { 10, 0, 1 } }, { { 10, 0, -1 }, { 10, 0, 1 } },
				{ { 10, 0, -1 }, { 10, 0, 1 } } } },
		{ "turned box: about y last",
			[&] { Debugger::DrawBox({ 0, 5, 0 }, { 2, 0, 0 }, { 0, ourHalfPi, 0 }, color, false); },
			{ { { 0, 5, 1 }, { 0, 5, -1 } }, { { 0, 5, 1 }, { 0, 5, -1 } }, { { 0, 5, 1 }, { 0, 5, -1 } },
				{ { 0, 5, 1 }, { 0, 5, -1 } } } },
		{ "sphere: the sides of one step in the xy, xz and yz planes together",
			[&] { Debugger::DrawSphere({ 0, 0, 0 }, 1.0f, color, 4); },
			{ { { 0, -1, 0 }, { 1, 0, 0 } }, { { 0, 0, -1 }, { 1, 0, 0 } }, { { 0, 0, -1 }, { 0, 1, 0 } },
				{ { 1, 0, 0 }, { 0, 1, 0 } }, { { 1, 0, 0 }, { 0, 0, 1 } }, { { 0, 1, 0 }, { 0, 0, 1 } },
				{ { 0, 1, 0 }, { -1, 0, 0 } }, { { 0, 0, 1 }, { -1, 0, 0 } }, { { 0, 0, 1 }, { 0, -1, 0 } },
				{ { -1, 0, 0 }, { 0, -1, 0 } }, { { -1, 0, 0 }, { 0, 0, -1 } }, { { 0, -1, 0 }, { 0, 0, -1 } } } },
		{ "sphere moved and scaled", [&] { Debugger::DrawSphere({ 1, 2, 3 }, 2.0f, color, 2); },
			{ { { -1, 2, 3 }, { 3, 2, 3 } }, { { -1, 2, 3 }, { 3, 2, 3 } }, { { 1, 0, 3 }, { 1, 4, 3 } },
				{ { 3, 2, 3 }, { -1, 2, 3 } }, { { 3, 2, 3 }, { -1, 2, 3 } }, { { 1, 4, 3 }, { 1, 0, 3 } } } },
	};
	for (const Case& testCase : cases)
	{
		testCase.draw();
		// The exact count also shows that lines from the previous case are gone after this swap.
		ExpectSegments(TakeLines(&RenderBuffer::GetLines3D), testCase.segments, testCase.name);
		// That swap published both lists, so an empty 2D list means the world shape put nothing on
		// the screen side.
		EXPECT_TRUE(RenderBuffer::GetLines2D().empty()) << testCase.name;
	}
}

TEST_F(DebuggerShapes, CirclesAndRectanglesBecomeTheseScreenSegments)
{
	const Color color;
	// The circle's points are (7, 5), (5, 7), (3, 5) and (5, 3), and the side ending at (7, 5)
	// comes first. The pivot is a fraction of the size: with 0.5, 0.5 the least corner of the 4 by
	// 2 rectangle lies at (-2, -1), and the quarter turn from (x, y) to (-y, x) moves it to (1,
	// -2). With pivot 0, 0 the far corner (4, 2) becomes (-2, 4). DrawRectMinMax2D starts with the
	// side along y, unlike DrawRect2D, which starts along its width.
	const Case cases[] = {
		{ "square through the circle's points, starting with the side that ends at angle 0",
			[&] { Debugger::DrawCircle2D({ 5, 5 }, 2.0f, color, 4); },
			{ Flat({ 5, 3 }, { 7, 5 }), Flat({ 7, 5 }, { 5, 7 }), Flat({ 5, 7 }, { 3, 5 }), Flat({ 3, 5 }, { 5, 3 }) } },
		{ "rectangle placed by its least corner", [&] { Debugger::DrawRect2D({ 10, 10 }, { 4, 2 }, 0.0f, { 0, 0 }, color, false); },
			{ Flat({ 10, 10 }, { 14, 10 }), Flat({ 10, 10 }, { 10, 12 }), Flat({ 14, 12 }, { 14, 10 }), Flat({ 14, 12 }, { 10, 12 }) } },
		{ "rectangle turned about its centre, with diagonals",
			[&] { Debugger::DrawRect2D({ 0, 0 }, { 4, 2 }, ourHalfPi, { 0.5f, 0.5f }, color, true); },
			{ Flat({ 1, -2 }, { 1, 2 }), Flat({ 1, -2 }, { -1, -2 }), Flat({ -1, 2 }, { 1, 2 }), Flat({ -1, 2 }, { -1, -2 }),
				Flat({ 1, -2 }, { -1, 2 }), Flat({ 1, 2 }, { -1, -2 }) } },
		{ "rectangle turned about its least corner",
			[&] { Debugger::DrawRect2D({ 0, 0 }, { 4, 2 }, ourHalfPi, { 0, 0 }, color, false); },
			{ Flat({ 0, 0 }, { 0, 4 }), Flat({ 0, 0 }, { -2, 0 }), Flat({ -2, 4 }, { 0, 4 }), Flat({ -2, 4 }, { -2, 0 }) } },
		{ "rectangle from min and max, with diagonals", [&] { Debugger::DrawRectMinMax2D({ 1, 2 }, { 3, 5 }, color, true); },
			{ Flat({ 1, 2 }, { 1, 5 }), Flat({ 1, 2 }, { 3, 2 }), Flat({ 3, 5 }, { 1, 5 }), Flat({ 3, 5 }, { 3, 2 }),
				Flat({ 1, 2 }, { 3, 5 }), Flat({ 1, 5 }, { 3, 2 }) } },
	};
	for (const Case& testCase : cases)
	{
		testCase.draw();
		ExpectSegments(TakeLines(&RenderBuffer::GetLines2D), testCase.segments, testCase.name);
		EXPECT_TRUE(RenderBuffer::GetLines3D().empty()) << testCase.name;
	}
}

TEST_F(DebuggerShapes, DrawOnlyInDrawModeInTheirColour)
{
	const Color red{ 1.0f, 0.0f, 0.0f, 1.0f };
	// The list holds every kind of shape tested here, so one pass with draw mode on and one with
	// it off cover them together.
	const std::function<void()> shapes[] = {
		[&] { Debugger::DrawLine3D({}, { 1, 1, 1 }, red); },
		[&] { Debugger::DrawBox({}, { 1, 1, 1 }, {}, red, true); },
		[&] { Debugger::DrawAABB({}, { 1, 1, 1 }, red, true); },
		[&] { Debugger::DrawSphere({}, 1.0f, red, 8); },
		[&] { Debugger::DrawCircle2D({}, 1.0f, red, 8); },
		[&] { Debugger::DrawRect2D({}, { 1, 1 }, 0.0f, {}, red, true); },
		[&] { Debugger::DrawRectMinMax2D({}, { 1, 1 }, red, true); },
	};
	for (const auto& shape : shapes)
	{
		shape();
	}
	myBuffer.Swap();
	// One line, then 12 edges and 12 face diagonals for either box, then 8 steps in 3 planes for
	// the sphere: 73 in total.
	EXPECT_EQ(RenderBuffer::GetLines3D().size(), 1u + 24u + 24u + 24u);
	// Eight sides for the circle, and four sides plus two diagonals for either rectangle: 20 in
	// total.
	EXPECT_EQ(RenderBuffer::GetLines2D().size(), 8u + 6u + 6u);
	for (const std::vector<LineCommand>* lines : { &RenderBuffer::GetLines2D(), &RenderBuffer::GetLines3D() })
	{
		for (const LineCommand& line : *lines)
		{
			// Exact comparison works because 0 and 1 are exact floats and the colour should arrive
			// unchanged.
			EXPECT_TRUE(line.myColor.r == 1.0f && line.myColor.g == 0.0f && line.myColor.b == 0.0f && line.myColor.a == 1.0f);
		}
	}

	myDebugger.ToggleDrawMode();
	for (const auto& shape : shapes)
	{
		shape();
	}
	// Without this swap the lists would still show the lines of the first pass.
	myBuffer.Swap();
	EXPECT_TRUE(RenderBuffer::GetLines3D().empty());
	EXPECT_TRUE(RenderBuffer::GetLines2D().empty());
}

TEST_F(DebuggerShapes, APolygonWithoutSidesIsAnAssertionAndNoLines)
{
	// Zero and a negative count both have to be caught. Draw mode is on here, so the empty lists
	// below come from the assertion stopping the shape before it adds a line.
	for (const int resolution : { 0, -3 })
	{
		EXPECT_ASSERTION(Debugger::DrawSphere({}, 1.0f, {}, resolution), "aResolution > 0");
		EXPECT_ASSERTION(Debugger::DrawCircle2D({}, 1.0f, {}, resolution), "aResolution > 0");
	}
	myBuffer.Swap();
	EXPECT_TRUE(RenderBuffer::GetLines3D().empty());
	EXPECT_TRUE(RenderBuffer::GetLines2D().empty());
}
