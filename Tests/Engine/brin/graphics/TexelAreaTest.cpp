/*
 * Pins down the arithmetic of whole-texel rectangles: growing an area gathered from float points,
 * uniting two areas, and merging a list of them with JoinAreas. Right and bottom are exclusive, so
 * an area from 0 to 10 is 10 texels wide.
 */
#include "Engine/brin/graphics/TexelArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using Vesk::TexelArea;

namespace Vesk
{
	// GoogleTest finds this through the argument's namespace, so it must stand in Vesk beside
	// TexelArea to be used in failure messages.
	void PrintTo(const TexelArea& anArea, std::ostream* aStream)
	{
		*aStream << "[" << anArea.myLeft << ", " << anArea.myTop << ") to [" << anArea.myRight << ", " << anArea.myBottom << ")";
	}
}

TEST(TexelArea, GrowsRoundedOutWithinItsLimit)
{
	TexelArea area = TexelArea::Nothing();
	EXPECT_TRUE(area.Grown(4.0f, { 0, 0, 100, 100 }).IsEmpty());
	area.Include(10.5f, 20.25f);
	area.Include(30.75f, 5.5f);
	// Left and top round down, 10.5 - 1 = 9.5 to 9 and 5.5 - 1 = 4.5 to 4; right and bottom round
	// up, 31.75 to 32 and 21.25 to 22.
	EXPECT_EQ(area.Grown(1.0f, { 0, 0, 100, 100 }), (TexelArea{ 9, 4, 32, 22 }));
	// Unlimited this would be { 2, -3, 39, 29 }; the limit then cuts three of the sides.
	EXPECT_EQ(area.Grown(8.0f, { 5, 0, 35, 100 }), (TexelArea{ 5, 0, 35, 29 }));
	// A single point still grows into an area, and one beyond the limit into none.
	TexelArea point = TexelArea::Nothing();
	point.Include(50.0f, 50.0f);
	EXPECT_EQ(point.Grown(2.0f, { 0, 0, 100, 100 }), (TexelArea{ 48, 48, 52, 52 }));
	EXPECT_TRUE(point.Grown(2.0f, { 0, 0, 40, 40 }).IsEmpty());
}

TEST(TexelArea, UnionIgnoresAnEmptyArea)
{
	const TexelArea area{ 10, 10, 20, 20 };
	EXPECT_EQ(TexelArea{}.Union(area), area);
	EXPECT_EQ(area.Union(TexelArea{}), area);
	EXPECT_EQ(area.Union({ 30, 0, 40, 15 }), (TexelArea{ 10, 0, 40, 20 }));
}

TEST(TexelArea, JoinsAreasWhereJoiningAddsFewTexels)
{
	struct Case
	{
		const char* name;
		std::vector<TexelArea> areas;
		// How many texels outside the areas a join may add. The overlapping pair covers 175 texels
		// and its joined box 225, so 50 is just enough and 49 is not.
		float spare;
		// The largest number of areas that may remain. It overrules the spare texels: with 2
		// allowed, the two nearest of three are joined although that adds 900.
		std::size_t most;
		std::vector<TexelArea> joined;
	};
	const std::vector<Case> cases{
		// Joined, they add the two corners of 25 texels that neither holds.
		{ "overlapping", { { 0, 0, 10, 10 }, { 5, 5, 15, 15 } }, 50, 4, { { 0, 0, 15, 15 } } },
		{ "overlapping, too little spare", { { 0, 0, 10, 10 }, { 5, 5, 15, 15 } }, 49, 4, { { 0, 0, 10, 10 }, { 5, 5, 15, 15 } } },
		{ "one inside the other", { { 0, 0, 10, 10 }, { 2, 2, 5, 5 } }, 0, 4, { { 0, 0, 10, 10 } } },
		{ "far apart", { { 0, 0, 10, 10 }, { 100, 100, 110, 110 } }, 50, 4, { { 0, 0, 10, 10 }, { 100, 100, 110, 110 } } },
		{ "near enough for the spare texels", { { 0, 0, 10, 10 }, { 12, 0, 22, 10 } }, 20, 4, { { 0, 0, 22, 10 } } },
		{ "too many apart", { { 0, 0, 10, 10 }, { 100, 0, 110, 10 }, { 500, 500, 510, 510 } }, 0, 2,
			{ { 0, 0, 110, 10 }, { 500, 500, 510, 510 } } },
		{ "empty ones dropped", { {}, { 0, 0, 10, 10 }, { 20, 20, 20, 30 } }, 0, 4, { { 0, 0, 10, 10 } } },
		// The first two join only once the third has bridged them.
		{ "joined through a third", { { 0, 0, 10, 10 }, { 50, 0, 60, 10 }, { 5, 0, 55, 10 } }, 0, 4, { { 0, 0, 60, 10 } } },
	};
	for (const Case& test : cases)
	{
		std::vector<TexelArea> joined = Vesk::JoinAreas(test.areas, test.spare, test.most);
		// The order of the result is not under test, so it is sorted by left edge, the order in
		// which the expected areas are listed.
		std::sort(joined.begin(), joined.end(), [](const TexelArea& aFirst, const TexelArea& aSecond) { return aFirst.myLeft < aSecond.myLeft; });
		EXPECT_EQ(joined, test.joined) << test.name;
	}
}
