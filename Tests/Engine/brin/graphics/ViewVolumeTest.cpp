#include "Engine/brin/graphics/ViewVolume.h"

#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/models/WorldBox.h"

#include <gtest/gtest.h>

#include <vector>

using Vesk::Vector4;
using Vesk::WorldBox;

namespace
{
	// A camera at the origin looking along +z, 90 degrees wide and high, showing depths 10 to 1000.
	Vesk::ViewVolume SquareView()
	{
		const float near = 10.0f;
		const float far = 1000.0f;
		Vesk::Camera camera;
		camera.myProjection = Vesk::Matrix4x4({ 0.0f });
		camera.myProjection(1, 1) = 1.0f;
		camera.myProjection(2, 2) = 1.0f;
		camera.myProjection(3, 3) = far / (far - near);
		camera.myProjection(3, 4) = 1.0f;
		camera.myProjection(4, 3) = -near * far / (far - near);
		return Vesk::ViewVolume(camera);
	}

	WorldBox Box(const CommonUtilities::Vector3f& aMin, const CommonUtilities::Vector3f& aMax)
	{
		WorldBox box;
		box.myMin = aMin;
		box.myMax = aMax;
		return box;
	}

	// The bounds of the corners the volume visits.
	WorldBox ShownBounds(const Vesk::ViewVolume& aVolume, const WorldBox& aBox)
	{
		WorldBox bounds;
		aVolume.VisitShownCorners(aBox, [&bounds](const Vector4& aPoint) { bounds.Add(aPoint); });
		return bounds;
	}

	void ExpectNear(const CommonUtilities::Vector3f& anActual, const CommonUtilities::Vector3f& anExpected, const char* aName)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, 0.5f) << aName;
		EXPECT_NEAR(anActual.y, anExpected.y, 0.5f) << aName;
		EXPECT_NEAR(anActual.z, anExpected.z, 0.5f) << aName;
	}
}

TEST(ViewVolume, VisitsTheCornersOfThePartOfABoxItShows)
{
	struct Case
	{
		const char* name;
		WorldBox box;
		WorldBox shown;
	};
	const std::vector<Case> cases{
		{ "wholly shown", Box({ -10, -10, 100 }, { 10, 10, 120 }), Box({ -10, -10, 100 }, { 10, 10, 120 }) },
		// Cut by the right side, where x = z.
		{ "across a side", Box({ 0, -10, 100 }, { 200, 10, 120 }), Box({ 0, -10, 100 }, { 120, 10, 120 }) },
		// Cut by the near and far planes.
		{ "through near and far", Box({ -1, -1, 0 }, { 1, 1, 5000 }), Box({ -1, -1, 10 }, { 1, 1, 1000 }) },
		// Holding the whole volume, no face of the box crosses it: its own corners bound the part.
		{ "holding the volume", Box({ -5000, -5000, -5000 }, { 5000, 5000, 5000 }), Box({ -1000, -1000, 10 }, { 1000, 1000, 1000 }) },
	};
	const Vesk::ViewVolume volume = SquareView();
	for (const Case& test : cases)
	{
		const WorldBox shown = ShownBounds(volume, test.box);
		ASSERT_FALSE(shown.IsEmpty()) << test.name;
		EXPECT_TRUE(volume.MayShow(test.box)) << test.name;
		ExpectNear(shown.myMin, test.shown.myMin, test.name);
		ExpectNear(shown.myMax, test.shown.myMax, test.name);
	}
}

TEST(ViewVolume, VisitsNothingOfABoxItDoesNotShow)
{
	const Vesk::ViewVolume volume = SquareView();
	for (const WorldBox& box : { Box({ -10, -10, -120 }, { 10, 10, -100 }), Box({ 500, -10, 100 }, { 600, 10, 120 }),
			 Box({ -10, -10, 1100 }, { 10, 10, 1200 }), Box({ -1, -1, 0 }, { 1, 1, 5 }), WorldBox{} })
	{
		EXPECT_TRUE(ShownBounds(volume, box).IsEmpty()) << box.myMin.x << ", " << box.myMin.z;
		EXPECT_FALSE(volume.MayShow(box)) << box.myMin.x << ", " << box.myMin.z;
	}
}
