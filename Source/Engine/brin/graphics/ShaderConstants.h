#pragma once

#include "Engine/brin/graphics/RenderState.h"

#include <cstddef>
#include <cstdint>

namespace Vesk
{
	// The byte layouts of the shared constant buffers, as the shaders declare them.

	// Register b0.
	struct FrameConstants
	{
		float myRenderWidth = 0.0f;
		float myRenderHeight = 0.0f;
		float myUnused[2] = {};
		float myTotalTime = 0.0f;
		float myStepDelta = 0.0f;
		float myPadding[2] = {};
	};

	// Register b1.
	struct CameraConstants
	{
		float myView[16] = {};
		float myProjection[16] = {};
		float myPosition[3] = {};
		float myPadding0 = 0.0f;
		float myDirection[3] = {};
		float myPadding1 = 0.0f;
		float myNearPlane = 0.0f;
		float myFarPlane = 0.0f;
		float myPadding2[2] = {};
	};

	struct PointLightConstants
	{
		float myPosition[3] = {};
		float myZero = 0.0f;
		// Linear, with the intensity in the fourth slot.
		float myColorAndIntensity[4] = {};
		float myRange = 0.0f;
		float myPadding[3] = {};
	};

	// Register b2.
	struct LightConstants
	{
		PointLightConstants myPointLights[MaxPointLights];
		int32_t myPointLightCount = 0;
		float myAmbientParameter = 0.0f;
		float myPadding0[2] = {};
		float myAmbientColor[3] = {};
		float myAmbientIntensity = 0.0f;
		float myDirectionalDirection[3] = {};
		float myPadding1 = 0.0f;
		float myDirectionalColor[3] = {};
		float myDirectionalIntensity = 0.0f;
	};

	// Register b3.
	struct CustomValueConstants
	{
		Vector4 myCustomVector;
		float myCustomValue = 0.0f;
		float myPadding[3] = {};
	};

	static_assert(sizeof(FrameConstants) == 32 && offsetof(FrameConstants, myTotalTime) == 16);
	static_assert(sizeof(CameraConstants) == 176 && offsetof(CameraConstants, myProjection) == 64 &&
		offsetof(CameraConstants, myPosition) == 128 && offsetof(CameraConstants, myDirection) == 144 &&
		offsetof(CameraConstants, myNearPlane) == 160 && offsetof(CameraConstants, myFarPlane) == 164);
	static_assert(sizeof(PointLightConstants) == 48 && offsetof(PointLightConstants, myColorAndIntensity) == 16 &&
		offsetof(PointLightConstants, myRange) == 32);
	static_assert(sizeof(LightConstants) == 448 && offsetof(LightConstants, myPointLightCount) == 384 &&
		offsetof(LightConstants, myAmbientParameter) == 388 && offsetof(LightConstants, myAmbientColor) == 400 &&
		offsetof(LightConstants, myAmbientIntensity) == 412 && offsetof(LightConstants, myDirectionalDirection) == 416 &&
		offsetof(LightConstants, myDirectionalColor) == 432 && offsetof(LightConstants, myDirectionalIntensity) == 444);
	static_assert(sizeof(CustomValueConstants) == 32 && offsetof(CustomValueConstants, myCustomValue) == 16);

	FrameConstants BuildFrameConstants(float aRenderWidth, float aRenderHeight, float aTotalTime, float aStepDelta);
	// The view matrix is the rigid inverse of the camera's transform, so it holds for unit scale only.
	CameraConstants BuildCameraConstants(const Camera& aCamera);
	// Point lights past the count stay zero; a count outside 0..MaxPointLights is held inside it.
	LightConstants BuildLightConstants(const RenderState& aState);
	CustomValueConstants BuildCustomValueConstants(const RenderState& aState);
}
