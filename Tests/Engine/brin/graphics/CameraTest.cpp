/*
 * Pins the matrices written by Camera's perspective and orthographic setters, and the near and far
 * planes the camera keeps beside them. ExpectElements compares all sixteen elements with a short
 * list of the non-zero ones, so a stray value elsewhere also fails. The perspective setter stores
 * its planes and asserts on bad ones; the orthographic setter leaves the stored planes alone.
 */
#include "Engine/brin/graphics/Camera.h"

#include "AssertionCatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Vesk::Camera;
using Vesk::Matrix4x4;

namespace
{
	// Row and column count from 1, like the matrix's own call operator.
	struct Element
	{
		int row;
		int column;
		float value;
	};

	// Checks the listed elements and that every other element is zero.
	void ExpectElements(const Matrix4x4& aMatrix, const std::vector<Element>& someElements)
	{
		for (int row = 1; row <= 4; ++row)
		{
			for (int column = 1; column <= 4; ++column)
			{
				float expected = 0.0f;
				for (const Element& element : someElements)
				{
					if (element.row == row && element.column == column)
					{
						expected = element.value;
					}
				}
				// The tolerance is 1e-5 for values up to 1 and grows in proportion above that.
				EXPECT_NEAR(aMatrix(row, column), expected, 1e-5f * std::max(1.0f, std::abs(expected)))
					<< "m(" << row << ", " << column << ")";
			}
		}
	}
}

TEST(Camera, DefaultHasIdentityProjectionAndDefaultPlanes)
{
	const Camera camera;
	EXPECT_EQ(camera.myProjection, Matrix4x4());
	EXPECT_FLOAT_EQ(camera.myNearPlane, 0.01f);
	EXPECT_FLOAT_EQ(camera.myFarPlane, 1500.0f);
	EXPECT_EQ(camera.myTransform.GetScale(), CommonUtilities::Vector3f(1.0f, 1.0f, 1.0f));
}

TEST(Camera, PerspectiveProjectionTable)
{
	struct Case
	{
		float fov;
		CommonUtilities::Vector2f resolution;
		float nearPlane;
		float farPlane;
		float xScale;
		float yScale;
	};
	// The field of view is horizontal and in degrees. 90 gives an x scale of 1 / tan(45 degrees) =
	// 1, and the y scale is that times width over height, 1280 / 720 = 1.78.
	const Case cases[] = {
		{ 90.0f, { 1280.0f, 720.0f }, 0.01f, 1500.0f, 1.0f, 1280.0f / 720.0f },
		{ 90.0f, { 500.0f, 500.0f }, 1.0f, 100.0f, 1.0f, 1.0f },
		// 60 degrees across a square: 1 / tan(30 degrees) on both axes.
		{ 60.0f, { 300.0f, 300.0f }, 0.5f, 50.0f, 1.7320508f, 1.7320508f },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.fov);
		Camera camera;
		camera.SetPerspectiveProjection(testCase.fov, testCase.resolution, testCase.nearPlane, testCase.farPlane);
		const float q = testCase.farPlane / (testCase.farPlane - testCase.nearPlane);
		ExpectElements(camera.myProjection, { { 1, 1, testCase.xScale }, { 2, 2, testCase.yScale }, { 3, 3, q },
			{ 3, 4, 1.0f / q }, { 4, 3, -q * testCase.nearPlane } });
		EXPECT_EQ(camera.myNearPlane, testCase.nearPlane);
		EXPECT_EQ(camera.myFarPlane, testCase.farPlane);
	}
}

TEST(Camera, OrthographicProjectionKeepsThePlanes)
{
	Camera camera;
	camera.SetOrthographicProjection(0.0f, 1280.0f, 0.0f, 720.0f, -1.0f, 1.0f);
	ExpectElements(camera.myProjection, { { 1, 1, 2.0f / 1280.0f }, { 2, 2, 2.0f / 720.0f }, { 3, 3, 0.5f }, { 4, 1, -1.0f },
		{ 4, 2, -1.0f }, { 4, 3, 0.5f }, { 4, 4, 1.0f } });
	EXPECT_FLOAT_EQ(camera.myNearPlane, 0.01f);
	EXPECT_FLOAT_EQ(camera.myFarPlane, 1500.0f);

	// Bounds off the origin test the offsets: x from -10 to 30 gives a scale of 2 / 40 = 0.05 and
	// an offset of -(30 - 10) / 40 = -0.5. Depth 2 to 12 maps to 0 to 1, so its scale is 1 / 10
	// and its offset -2 / 10.
	camera.SetOrthographicProjection(-10.0f, 30.0f, 5.0f, 25.0f, 2.0f, 12.0f);
	ExpectElements(camera.myProjection, { { 1, 1, 0.05f }, { 2, 2, 0.1f }, { 3, 3, 0.1f }, { 4, 1, -0.5f }, { 4, 2, -1.5f },
		{ 4, 3, -0.2f }, { 4, 4, 1.0f } });
}

TEST(Camera, PerspectiveRejectsInvalidPlanes)
{
	Camera camera;
	// The near plane must be above zero and strictly below the far one. Equal planes are refused
	// too, as far - near is a divisor in the projection.
	EXPECT_ASSERTION(camera.SetPerspectiveProjection(90.0f, { 16.0f, 9.0f }, 0.0f, 10.0f), "aNearPlane >= FMath::KindaSmallNumber");
	EXPECT_ASSERTION(camera.SetPerspectiveProjection(90.0f, { 16.0f, 9.0f }, 10.0f, 10.0f), "aNearPlane < aFarPlane");
	EXPECT_ASSERTION(camera.SetPerspectiveProjection(90.0f, { 16.0f, 9.0f }, 20.0f, 10.0f), "aNearPlane < aFarPlane");
}
