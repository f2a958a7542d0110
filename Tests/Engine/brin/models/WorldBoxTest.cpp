/*
 * Checks how a world box numbers its corners and that instances without a model measure as empty.
 */
#include "Engine/brin/math/Vector4.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/ModelInstance.h"
#include "Engine/brin/models/WorldBox.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using Vesk::WorldBox;

// Bit 0 of the index selects x, bit 1 y and bit 2 z, a set bit taking the larger bound. Corner 2
// is binary 010, so it takes only the larger y: (-1, 5, -3).
TEST(WorldBox, EachCornerBitPicksTheLargestOfItsOwnAxis)
{
	WorldBox box;
	box.Add({ -1.0f, -2.0f, -3.0f, 1.0f });
	box.Add({ 4.0f, 5.0f, 6.0f, 1.0f });
	struct Case
	{
		int corner;
		float x, y, z;
	};
	const Case cases[] = { { 0, -1, -2, -3 }, { 1, 4, -2, -3 }, { 2, -1, 5, -3 }, { 4, -1, -2, 6 }, { 7, 4, 5, 6 } };
	for (const Case& testCase : cases)
	{
		const Vesk::Vector4 corner = box.Corner(testCase.corner);
		EXPECT_EQ(std::make_tuple(corner.x, corner.y, corner.z, corner.w), std::make_tuple(testCase.x, testCase.y, testCase.z, 1.0f))
			<< "corner " << testCase.corner;
	}
	// Eight distinct points also cover corners 3, 5 and 6, which the table leaves out.
	std::set<std::tuple<float, float, float>> distinct;
	for (int corner = 0; corner < 8; ++corner)
	{
		const Vesk::Vector4 point = box.Corner(corner);
		distinct.emplace(point.x, point.y, point.z);
	}
	EXPECT_EQ(distinct.size(), 8u);
}

// The passes skip what they cannot place: an empty box casts nothing and is under no shadow.
TEST(WorldBox, AnInstanceWithoutAModelMeasuresEmpty)
{
	EXPECT_TRUE(Vesk::MeasureModel(Vesk::ModelInstance{}).IsEmpty());
	EXPECT_TRUE(Vesk::MeasureModel(Vesk::AnimatedModelInstance{}).IsEmpty());
}
