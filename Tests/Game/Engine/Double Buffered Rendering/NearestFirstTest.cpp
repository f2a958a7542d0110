/*
 * Checks the order in which records come back out of a draw list that is given an eye, then
 * filled, then drawn. Each record carries an id, and the ids noted during the draw are compared
 * with the expected sequence. One list object serves several rounds, so the tests also show that
 * nothing is carried over from one round to the next.
 */
#include <gtest/gtest.h>

#include "Game/Engine/Double Buffered Rendering/NearestFirst.h"

#include <vector>

namespace
{
	struct Record
	{
		int id;
		Vesk::WorldBox box;
		bool opaque = true;
	};

	Vesk::WorldBox BoxAround(const CommonUtilities::Vector3f& aCenter, const float aHalfSide)
	{
		Vesk::WorldBox box;
		box.myMin = aCenter - CommonUtilities::Vector3f(aHalfSide, aHalfSide, aHalfSide);
		box.myMax = aCenter + CommonUtilities::Vector3f(aHalfSide, aHalfSide, aHalfSide);
		return box;
	}

	std::vector<int> DrawnOrder(NearestFirst<Record>& anOrder, const CommonUtilities::Vector3f& anEye, const std::vector<Record>& someRecords)
	{
		anOrder.Begin(anEye);
		for (const Record& record : someRecords)
		{
			anOrder.Add(record, record.box, record.opaque);
		}
		std::vector<int> drawn;
		anOrder.Draw([&drawn](const Record& aRecord) { drawn.push_back(aRecord.id); });
		return drawn;
	}
}

TEST(NearestFirst, ModelsAreDrawnFromTheEyeOutwardByTheCentresOfTheirBoxes)
{
	// The eye is away from the origin on purpose: measured from the origin, the floor and the prop
	// below would be equally far (both the root of 60000) and would keep their order 1, 2.
	const CommonUtilities::Vector3f eye(100.0f, 500.0f, -200.0f);
	struct Case
	{
		const char* what;
		std::vector<Record> records;
		std::vector<int> drawn;
	};
	const Case cases[] = {
		{ "none", {}, {} },
		{ "far to near", { { 1, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 900), 10) }, { 2, BoxAround(eye + CommonUtilities::Vector3f(300, 0, 0), 10) },
			{ 3, BoxAround(eye + CommonUtilities::Vector3f(0, -50, 0), 10) } }, { 3, 2, 1 } },
		// A large floor whose centre lies farther than a small prop on it is drawn after the prop.
		{ "by centre, not by size", { { 1, BoxAround(eye + CommonUtilities::Vector3f(0, -600, 0), 2000) }, { 2, BoxAround(eye + CommonUtilities::Vector3f(0, -400, 0), 20) } },
			{ 2, 1 } },
		{ "equal distances keep their order", { { 1, BoxAround(eye + CommonUtilities::Vector3f(200, 0, 0), 10) }, { 2, BoxAround(eye + CommonUtilities::Vector3f(-200, 0, 0), 10) },
			{ 3, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 200), 10) }, { 4, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 100), 10) } }, { 4, 1, 2, 3 } },
		{ "no box goes last", { { 1, Vesk::WorldBox{} }, { 2, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 5000), 10) }, { 3, Vesk::WorldBox{} } }, { 2, 1, 3 } },
		// Glass around a liquid: what shows through the glass must be drawn before it, whatever the distances.
		{ "translucent after opaque, in their order", { { 1, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 100), 50), false },
			{ 2, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 130), 20) }, { 3, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 50), 10), false },
			{ 4, BoxAround(eye + CommonUtilities::Vector3f(0, 0, 3000), 10) } }, { 2, 4, 1, 3 } },
	};
	// Shared by all cases, so a record left over from one case would turn up in the next one's
	// ids.
	NearestFirst<Record> order;
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(DrawnOrder(order, eye, testCase.records), testCase.drawn) << testCase.what;
	}
}

TEST(NearestFirst, EachDrawStartsFromAnEmptyListAndTheNewEye)
{
	const std::vector<Record> records = { { 1, BoxAround({ 0, 0, 0 }, 10) }, { 2, BoxAround({ 1000, 0, 0 }, 10) } };
	NearestFirst<Record> order;
	// From x = -100 the centres are 100 and 1100 away; from x = 1100 they are 1100 and 100 away,
	// which turns the order round.
	EXPECT_EQ(DrawnOrder(order, { -100, 0, 0 }, records), (std::vector<int>{ 1, 2 }));
	EXPECT_EQ(DrawnOrder(order, { 1100, 0, 0 }, records), (std::vector<int>{ 2, 1 }));
	std::vector<int> drawn;
	// No Begin comes before this draw, so the list must have been emptied by the previous Draw
	// itself.
	order.Draw([&drawn](const Record& aRecord) { drawn.push_back(aRecord.id); });
	EXPECT_TRUE(drawn.empty());
}
