/*
 * Checks that the plain structures sent to the shaders carry the same values as the engine objects
 * they are built from. The first test builds camera constants and compares them with the camera's
 * placement and projection; the other two fill a RenderState and read back the light constants.
 * Matrices arrive as 16 bare floats, so they are first turned back into Matrix4x4, and points are
 * then multiplied from the left as row vectors.
 */
#include "Engine/brin/graphics/ShaderConstants.h"

#include "Engine/brin/math/Vector4.h"

#include <gtest/gtest.h>

#include <cstring>

using CommonUtilities::Vector3f;
using Vesk::Camera;
using Vesk::Matrix4x4;
using Vesk::RenderState;
using Vesk::Vector4;

namespace
{
	// Keeps the floats in the order they were stored, without transposing, so the result can be
	// compared directly with the engine's matrices. The source must hold at least 16 values.
	Matrix4x4 FromFloats(const float* someValues)
	{
		Matrix4x4 matrix;
		std::memcpy(matrix.Data(), someValues, sizeof(float) * 16);
		return matrix;
	}

	Vector4 TransformPoint(const Vector3f& aPoint, const Matrix4x4& aMatrix)
	{
		// With w = 1 the translation in the matrix's fourth row acts on the point; with 0 only the
		// rotation would.
		return Vector4{ aPoint.x, aPoint.y, aPoint.z, 1.0f } * aMatrix;
	}
}

TEST(ShaderConstants, CameraViewUndoesThePlacementAndCarriesDirectionAndPlanes)
{
	struct Case
	{
		Vector3f position;
		Vector3f rotation;
		Vector3f forward;
	};
	// The forward vectors are worked out by hand: 90 degrees about y turns +z to +x, and 90
	// degrees about x turns it to -y, which pins the sign of each rotation.
	const Case cases[] = {
		{ { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 1.0f } },
		{ { 1.0f, 2.0f, 3.0f }, { 0.0f, 90.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },
		{ { -5.0f, 10.0f, 0.5f }, { 90.0f, 0.0f, 0.0f }, { 0.0f, -1.0f, 0.0f } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.rotation.y + testCase.rotation.x);
		Camera camera;
		camera.SetPerspectiveProjection(70.0f, { 800.0f, 600.0f }, 0.2f, 300.0f);
		camera.SetPosition(testCase.position);
		camera.SetRotation(testCase.rotation);

		const Vesk::CameraConstants constants = Vesk::BuildCameraConstants(camera);
		const Matrix4x4 view = FromFloats(constants.myView);
		// The camera's own position must land on the view's origin. In the two cases away from the
		// world's origin this fails if the placement is sent instead of its inverse.
		const Vector4 eye = TransformPoint(testCase.position, view);
		EXPECT_NEAR(eye.x, 0.0f, 1e-4f);
		EXPECT_NEAR(eye.y, 0.0f, 1e-4f);
		EXPECT_NEAR(eye.z, 0.0f, 1e-4f);
		// A point straight ahead lands on the view's +z axis.
		const Vector4 ahead = TransformPoint(testCase.position + testCase.forward * 4.0f, view);
		// In the third case the point is (-5, 10 - 4, 0.5) = (-5, 6, 0.5), and it must come out as
		// (0, 0, 4).
		EXPECT_NEAR(ahead.x, 0.0f, 1e-2f);
		EXPECT_NEAR(ahead.y, 0.0f, 1e-2f);
		EXPECT_NEAR(ahead.z, 4.0f, 1e-2f);

		EXPECT_EQ(FromFloats(constants.myProjection), camera.myProjection);
		EXPECT_FLOAT_EQ(constants.myPosition[0], testCase.position.x);
		EXPECT_FLOAT_EQ(constants.myPosition[1], testCase.position.y);
		EXPECT_FLOAT_EQ(constants.myPosition[2], testCase.position.z);
		// The third column of the placement, which is the view matrix's third row.
		const Matrix4x4 world = camera.myTransform.GetMatrix();
		// The inverse of a rotation is its transpose, so both comparisons read the same three
		// numbers. Matrix indices start at 1 and array indices at 0, hence the + 1.
		for (int index = 0; index < 3; ++index)
		{
			EXPECT_FLOAT_EQ(constants.myDirection[index], world(index + 1, 3));
			EXPECT_FLOAT_EQ(constants.myDirection[index], view(3, index + 1));
		}
		EXPECT_FLOAT_EQ(constants.myNearPlane, 0.2f);
		EXPECT_FLOAT_EQ(constants.myFarPlane, 300.0f);
	}
}

TEST(ShaderConstants, LightsAreLinearAndOnlyCountedPointLightsAreSent)
{
	RenderState state;
	state.myPointLightCount = 2;
	state.myPointLights[0].myTransform.SetPosition({ 1.0f, 2.0f, 3.0f });
	state.myPointLights[0].myColor = { 1.0f, 0.5f, 0.0f, 1.0f };
	state.myPointLights[0].myIntensity = 4.0f;
	state.myPointLights[0].myRange = 7.0f;
	// Set although it lies past the count of 2, so that a builder copying every slot would be
	// caught below.
	state.myPointLights[2].myIntensity = 9.0f;
	state.myAmbientLight.myColor = { 1.0f, 1.0f, 1.0f, 1.0f };
	state.myAmbientLight.myIntensity = 0.25f;
	state.myAmbientLight.myAmbientParameter = 3.0f;
	state.myDirectionalLight.myColor = { 0.5f, 0.5f, 0.5f, 1.0f };
	state.myDirectionalLight.myIntensity = 2.0f;

	const Vesk::LightConstants constants = Vesk::BuildLightConstants(state);
	EXPECT_EQ(constants.myPointLightCount, 2);
	const Vesk::PointLightConstants& first = constants.myPointLights[0];
	EXPECT_FLOAT_EQ(first.myPosition[2], 3.0f);
	EXPECT_FLOAT_EQ(first.myColorAndIntensity[0], 1.0f);
	// The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214. A plain power of 2.2 would
	// give about 0.218 and miss the tolerance. 0 and 1 map to themselves, and the fourth component
	// holds the unconverted intensity in place of alpha.
	EXPECT_NEAR(first.myColorAndIntensity[1], 0.214f, 1e-3f);
	EXPECT_FLOAT_EQ(first.myColorAndIntensity[2], 0.0f);
	EXPECT_FLOAT_EQ(first.myColorAndIntensity[3], 4.0f);
	EXPECT_FLOAT_EQ(first.myRange, 7.0f);
	// The second light is a default one: range 10 and no intensity.
	EXPECT_FLOAT_EQ(constants.myPointLights[1].myRange, 10.0f);
	EXPECT_FLOAT_EQ(constants.myPointLights[1].myColorAndIntensity[3], 0.0f);
	// Past the count everything is zero, whatever the state's lights hold.
	EXPECT_FLOAT_EQ(constants.myPointLights[2].myColorAndIntensity[3], 0.0f);
	EXPECT_FLOAT_EQ(constants.myPointLights[2].myRange, 0.0f);

	EXPECT_FLOAT_EQ(constants.myAmbientParameter, 3.0f);
	EXPECT_FLOAT_EQ(constants.myAmbientColor[1], 1.0f);
	EXPECT_FLOAT_EQ(constants.myAmbientIntensity, 0.25f);
	// An unrotated directional light shines along +z.
	EXPECT_FLOAT_EQ(constants.myDirectionalDirection[0], 0.0f);
	EXPECT_FLOAT_EQ(constants.myDirectionalDirection[2], 1.0f);
	EXPECT_NEAR(constants.myDirectionalColor[0], 0.214f, 1e-3f);
	EXPECT_FLOAT_EQ(constants.myDirectionalIntensity, 2.0f);
}

TEST(ShaderConstants, PointLightCountIsHeldWithinTheBuffer)
{
	// The buffer has room for 8 lights: 12 is cut to 8, -3 is raised to 0, and 8 itself passes
	// unchanged.
	for (const auto& [count, sent] : { std::pair{ 12, 8 }, std::pair{ -3, 0 }, std::pair{ 8, 8 } })
	{
		RenderState state;
		state.myPointLightCount = count;
		EXPECT_EQ(Vesk::BuildLightConstants(state).myPointLightCount, sent) << count;
	}
}
