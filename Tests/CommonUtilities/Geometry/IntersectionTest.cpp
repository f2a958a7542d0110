/*
 * Pins down the results of the overlap, ray and line tests on boxes, spheres and planes, with most
 * cases held in tables. The ray tests share ExpectRays, which takes the function under test as a
 * callable and checks the return value, the point and the distance together. Touching counts as
 * overlap throughout, and out values must stay unwritten on a miss. Many directions are
 * deliberately not of length 1, because distances are expected in world units, not in multiples of
 * the direction.
 */
#include <gtest/gtest.h>

#include "../Math/MathTestHelpers.h"
#include "AssertionCatcher.h"
#include "CommonUtilities/Geometry/Intersection.h"

#include <functional>

using CommonUtilities::AABB3D;
using CommonUtilities::Plane;
using CommonUtilities::Ray;
using CommonUtilities::Sphere;
using CommonUtilities::Vector3f;
using namespace CommonUtilities;

namespace
{
	// What a ray test leaves in out values it did not write.
	const Vector3f ourUntouchedPoint(-7.0f, -7.0f, -7.0f);
	// No case expects this distance, so a test that writes its out value on a miss is caught.
	constexpr float ourUntouchedDistance = -7.0f;

	// One ray and its expected outcome. On a miss point and distance are not read, so those rows
	// just fill them with {} and 0.
	struct RayCase
	{
		const char* name;
		Vector3f origin;
		Vector3f direction;
		bool hit;
		Vector3f point;
		float distance;
	};

	using RayTest = std::function<bool(const Ray&, Vector3f&, float&)>;

	// Runs each case with freshly set out values, so a result left over from the case before
	// cannot pass for a new one. The case name is printed on failure, since the line number is the
	// same for all rows.
	void ExpectRays(const RayTest& aTest, const std::vector<RayCase>& someCases)
	{
		for (const RayCase& testCase : someCases)
		{
			Vector3f point = ourUntouchedPoint;
			float distance = ourUntouchedDistance;
			EXPECT_EQ(aTest(Ray(testCase.origin, testCase.direction), point, distance), testCase.hit) << testCase.name;
			const Vector3f expectedPoint = testCase.hit ? testCase.point : ourUntouchedPoint;
			const float expectedDistance = testCase.hit ? testCase.distance : ourUntouchedDistance;
			EXPECT_TRUE(VectorsNear(point, expectedPoint, 1e-4f)) << testCase.name;
			EXPECT_NEAR(distance, expectedDistance, 1e-4f) << testCase.name;
		}
	}
}

TEST(Intersection, OverlapsCountTouchingShapes)
{
	const AABB3D unit({ 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f });
	struct Case
	{
		const char* name;
		bool result;
		bool expected;
	};
	// The calls run while the table is built; the loop only compares. Near misses sit beside exact
	// touches. The corner case measures from 3, 4, 7 to the corner 1, 1, 1: the offsets 2, 3, 6
	// have length 7, so radius 7 touches and 6.99 does not. The two sphere centres are 5 apart,
	// which radii 1 and 4 just span.
	const Case cases[] = {
		{ "boxes sharing a face", IntersectionAABBAABB(unit, AABB3D({ 1.0f, 0.0f, 0.0f }, { 2.0f, 1.0f, 1.0f })), true },
		{ "boxes sharing an edge", IntersectionAABBAABB(unit, AABB3D({ 1.0f, 1.0f, 0.5f }, { 2.0f, 2.0f, 3.0f })), true },
		{ "boxes 0.001 apart", IntersectionAABBAABB(unit, AABB3D({ 1.001f, 0.0f, 0.0f }, { 2.0f, 1.0f, 1.0f })), false },
		{ "boxes apart on z only", IntersectionAABBAABB(AABB3D({ 0.0f, 0.0f, 2.0f }, { 1.0f, 1.0f, 3.0f }), unit), false },
		{ "box inside a box", IntersectionAABBAABB(unit, AABB3D({ 0.2f, 0.2f, 0.2f }, { 0.8f, 0.8f, 0.8f })), true },
		{ "sphere touching a face", IntersectionSphereAABB(Sphere{ { 0.5f, 3.0f, 0.5f }, 2.0f }, unit), true },
		{ "sphere short of a face", IntersectionSphereAABB(Sphere{ { 0.5f, 3.0f, 0.5f }, 1.999f }, unit), false },
		{ "sphere touching a corner", IntersectionSphereAABB(Sphere{ { 3.0f, 4.0f, 7.0f }, 7.0f }, unit), true },
		{ "sphere short of a corner", IntersectionSphereAABB(Sphere{ { 3.0f, 4.0f, 7.0f }, 6.99f }, unit), false },
		{ "sphere centre inside", IntersectionSphereAABB(Sphere{ { 0.5f, 0.5f, 0.5f }, 0.01f }, unit), true },
		{ "touching spheres", IntersectionSphereSphere(Sphere{ {}, 1.0f }, Sphere{ { 3.0f, 4.0f, 0.0f }, 4.0f }), true },
		{ "spheres apart", IntersectionSphereSphere(Sphere{ {}, 1.0f }, Sphere{ { 3.0f, 4.0f, 0.0f }, 3.99f }), false },
		{ "coincident spheres", IntersectionSphereSphere(Sphere{ {}, 1.0f }, Sphere{ {}, 1.0f }), true },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(testCase.result, testCase.expected) << testCase.name;
	}
}

TEST(Intersection, PointInBoxIsInclusive)
{
	// Half sizes differ per axis, so mixing up two axes would change the answers.
	const AABB3D box({ -1.0f, -2.0f, -3.0f }, { 1.0f, 2.0f, 3.0f });
	EXPECT_TRUE(box.IsInside({ 0.0f, 0.0f, 0.0f }));
	EXPECT_TRUE(box.IsInside({ 1.0f, 0.0f, 0.0f }));
	EXPECT_TRUE(box.IsInside({ -1.0f, 2.0f, -3.0f }));
	EXPECT_FALSE(box.IsInside({ 0.0f, 2.001f, 0.0f }));
	EXPECT_FALSE(box.IsInside({ 0.0f, 0.0f, -3.001f }));
	// Each coordinate is clamped on its own: 5 comes down to 1, -5 comes up to -2, and 0.5 is
	// already in range and stays.
	EXPECT_EQ(box.GetClosestPoint({ 5.0f, -5.0f, 0.5f }), Vector3f(1.0f, -2.0f, 0.5f));
}

TEST(Intersection, RayAgainstPlane)
{
	const Plane floor(Vector3f(0.0f, 2.0f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f));
	// An origin on the plane is a hit at distance 0 even when the ray runs along the plane. From
	// above, the origin is 3 over the plane and the direction has length 2, yet the distance is 3,
	// not 1.5. The slanted ray climbs 3 while moving 3 along x, which gives 3 times the square
	// root of 2, about 4.2426.
	ExpectRays([&floor](const Ray& aRay, Vector3f& aPoint, float& aDistance)
		{ return IntersectionPlaneRay(floor, aRay, aPoint, aDistance); },
		{
			{ "origin on the plane", { 3.0f, 2.0f, 1.0f }, { 1.0f, 0.0f, 0.0f }, true, { 3.0f, 2.0f, 1.0f }, 0.0f },
			{ "parallel", { 0.0f, 5.0f, 0.0f }, { 1.0f, 0.0f, 1.0f }, false, {}, 0.0f },
			{ "pointing away", { 0.0f, 5.0f, 0.0f }, { 0.0f, 1.0f, 0.0f }, false, {}, 0.0f },
			{ "from above", { 1.0f, 5.0f, 0.0f }, { 0.0f, -2.0f, 0.0f }, true, { 1.0f, 2.0f, 0.0f }, 3.0f },
			{ "from below, slanted", { 0.0f, -1.0f, 0.0f }, { 3.0f, 3.0f, 0.0f }, true, { 3.0f, 2.0f, 0.0f }, 4.2426407f },
		});
}

TEST(Intersection, RayAgainstBox)
{
	const AABB3D box({ -1.0f, -2.0f, -3.0f }, { 1.0f, 2.0f, 3.0f });
	// An origin inside or on the box is a hit at the origin itself, at distance 0. Each of the six
	// faces is then entered from 4 away. The ray past the x face reaches x -1 at y -3.5, outside
	// the box, and enters only at y -2, where x is 0.5. The ray from afar needs 9.1 / 0.9 = 10.11
	// direction steps of length 1.1446 to reach x -1, about 11.5727 in all.
	ExpectRays([&box](const Ray& aRay, Vector3f& aPoint, float& aDistance)
		{ return IntersectionAABBRay(box, aRay, aPoint, aDistance); },
		{
			{ "origin inside", { 0.5f, 0.5f, 0.5f }, { 1.0f, 0.0f, 0.0f }, true, { 0.5f, 0.5f, 0.5f }, 0.0f },
			{ "origin on a face", { 1.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, true, { 1.0f, 0.0f, 0.0f }, 0.0f },
			{ "parallel outside", { -5.0f, 3.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, false, {}, 0.0f },
			{ "pointing away", { 5.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, false, {}, 0.0f },
			{ "passing beside", { -5.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, false, {}, 0.0f },
			{ "through min x", { -5.0f, 0.5f, 0.5f }, { 2.0f, 0.0f, 0.0f }, true, { -1.0f, 0.5f, 0.5f }, 4.0f },
			{ "through max x", { 5.0f, 0.5f, 0.5f }, { -1.0f, 0.0f, 0.0f }, true, { 1.0f, 0.5f, 0.5f }, 4.0f },
			{ "through min y", { 0.5f, -6.0f, 0.5f }, { 0.0f, 1.0f, 0.0f }, true, { 0.5f, -2.0f, 0.5f }, 4.0f },
			{ "through max y", { 0.5f, 6.0f, 0.5f }, { 0.0f, -3.0f, 0.0f }, true, { 0.5f, 2.0f, 0.5f }, 4.0f },
			{ "through min z", { 0.5f, 0.5f, -7.0f }, { 0.0f, 0.0f, 1.0f }, true, { 0.5f, 0.5f, -3.0f }, 4.0f },
			{ "through max z", { 0.5f, 0.5f, 7.0f }, { 0.0f, 0.0f, -1.0f }, true, { 0.5f, 0.5f, 3.0f }, 4.0f },
			{ "slanted onto an edge", { -3.0f, -3.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, true, { -1.0f, -1.0f, 0.0f }, 2.8284271f },
			{ "slanted past the x face", { -2.5f, -5.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, true, { 0.5f, -2.0f, 0.0f }, 4.2426407f },
			{ "slanted from afar", { -10.1f, 0.0f, -7.3f }, { 0.9f, 0.1f, 0.7f }, true, { -1.0f, 1.0111111f, -0.2222222f }, 11.572696f },
		});
}

TEST(Intersection, RayAgainstSphere)
{
	const Sphere sphere{ { 0.0f, 0.0f, 10.0f }, 2.0f };
	// The grazing ray runs at x 2, exactly the radius, and touches once at z 10; at 2.01 it
	// misses. From inside, the expected outcome depends on the centre: from z 9 with the centre
	// ahead, the near surface at z 8 is reported at distance -1, while from z 11 with the centre
	// behind there is no hit.
	ExpectRays([&sphere](const Ray& aRay, Vector3f& aPoint, float& aDistance)
		{ return IntersectRaySphere(aRay, sphere, aPoint, aDistance); },
		{
			{ "from outside", { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 3.0f }, true, { 0.0f, 0.0f, 8.0f }, 8.0f },
			{ "grazing", { 2.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 1.0f }, true, { 2.0f, 0.0f, 10.0f }, 10.0f },
			{ "passing beside", { 2.01f, 0.0f, 0.0f }, { 0.0f, 0.0f, 1.0f }, false, {}, 0.0f },
			{ "pointing away", { 0.0f, 0.0f, 20.0f }, { 0.0f, 0.0f, 1.0f }, false, {}, 0.0f },
			{ "inside, centre behind", { 0.0f, 0.0f, 11.0f }, { 0.0f, 0.0f, 1.0f }, false, {}, 0.0f },
			{ "inside, centre ahead", { 0.0f, 0.0f, 9.0f }, { 0.0f, 0.0f, 1.0f }, true, { 0.0f, 0.0f, 8.0f }, -1.0f },
		});
}

TEST(Intersection, ZeroRayDirectionIsAProgrammingError)
{
	// The expected text is the condition asserted when the ray is built, so rewording that
	// condition means changing this string too.
	EXPECT_ASSERTION(Ray(Vector3f(1.0f, 2.0f, 3.0f), Vector3f()), "aDirection.x != 0 || aDirection.y != 0 || aDirection.z != 0");
}

TEST(Intersection, LineThroughBoxGivesTheStretchInside)
{
	const AABB3D box({ -1.0f, -2.0f, -3.0f }, { 1.0f, 2.0f, 3.0f });
	struct Case
	{
		const char* name;
		Vector3f origin;
		Vector3f direction;
		bool hit;
		float enter;
		float exit;
	};
	// The line runs both ways from the origin, so a box behind it still counts and gives negative
	// distances: from x 5 heading to larger x, the sides at -1 and 1 lie at -6 and -4. Enter is
	// the smaller value in each hit. The slanted line is inside from -1, -1 to 1, 1, which is
	// 2.8284 to 5.6569 from its origin.
	const Case cases[] = {
		{ "ahead", { -5.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, true, 4.0f, 6.0f },
		{ "behind", { 5.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, true, -6.0f, -4.0f },
		{ "from inside", { 0.0f, 0.0f, 1.0f }, { 0.0f, 0.0f, -1.0f }, true, -2.0f, 4.0f },
		{ "parallel outside", { -5.0f, 3.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, false, 0.0f, 0.0f },
		{ "slanted past", { -5.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, false, 0.0f, 0.0f },
		{ "slanted through", { -3.0f, -3.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, true, 2.8284271f, 5.6568542f },
	};
	for (const Case& testCase : cases)
	{
		// Both start from the marker value, so a miss is also checked for leaving them alone.
		float enter = ourUntouchedDistance;
		float exit = ourUntouchedDistance;
		EXPECT_EQ(IntersectionAABBLine(box, Ray(testCase.origin, testCase.direction), enter, exit), testCase.hit) << testCase.name;
		EXPECT_NEAR(enter, testCase.hit ? testCase.enter : ourUntouchedDistance, 1e-4f) << testCase.name;
		EXPECT_NEAR(exit, testCase.hit ? testCase.exit : ourUntouchedDistance, 1e-4f) << testCase.name;
	}
}
