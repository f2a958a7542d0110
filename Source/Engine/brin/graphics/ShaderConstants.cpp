/*
 * Turns frame values, the camera and the render state into the structs that the constant buffers
 * hold. The builders only fill and return a struct by value and never touch the device. Padding is
 * left at the zeros of the member initialisers, and light colours are changed from sRGB to linear
 * on the way.
 */
#include "Engine/brin/graphics/ShaderConstants.h"

#include "Engine/brin/graphics/ColorSpace.h"

#include <algorithm>
#include <cstring>

namespace Vesk
{
	namespace
	{
		// Matrix indices count from 1 and the destination from 0, so row 4 puts (4,1), (4,2) and
		// (4,3) into slots 0 to 2.
		void CopyRow(const Matrix4x4& aMatrix, int aRow, float* aDestination)
		{
			for (int column = 1; column <= 3; ++column)
			{
				aDestination[column - 1] = aMatrix(aRow, column);
			}
		}

		// Alpha is left out and only three floats are written, which lets BuildPointLight keep the
		// intensity in the fourth slot.
		void CopyLinearRgb(const CommonUtilities::Color& aColor, float* aDestination)
		{
			const CommonUtilities::Color linear = SrgbToLinear(aColor);
			aDestination[0] = linear.r;
			aDestination[1] = linear.g;
			aDestination[2] = linear.b;
		}

		PointLightConstants BuildPointLight(const PointLight& aLight)
		{
			PointLightConstants constants;
			const CommonUtilities::Vector3f& position = aLight.myTransform.GetPosition();
			constants.myPosition[0] = position.x;
			constants.myPosition[1] = position.y;
			constants.myPosition[2] = position.z;
			CopyLinearRgb(aLight.myColor, constants.myColorAndIntensity);
			constants.myColorAndIntensity[3] = aLight.myIntensity;
			constants.myRange = aLight.myRange;
			return constants;
		}
	}

	FrameConstants BuildFrameConstants(float aRenderWidth, float aRenderHeight, float aTotalTime, float aStepDelta)
	{
		FrameConstants constants;
		constants.myRenderWidth = aRenderWidth;
		constants.myRenderHeight = aRenderHeight;
		constants.myTotalTime = aTotalTime;
		constants.myStepDelta = aStepDelta;
		return constants;
	}

	CameraConstants BuildCameraConstants(const Camera& aCamera)
	{
		const Matrix4x4 world = aCamera.myTransform.GetMatrix();
		const Matrix4x4 view = Matrix4x4::GetFastInverse(world);
		CameraConstants constants;
		std::memcpy(constants.myView, view.Data(), sizeof(constants.myView));
		std::memcpy(constants.myProjection, aCamera.myProjection.Data(), sizeof(constants.myProjection));
		// Row 4 of a transform holds its translation, here the camera's world position.
		CopyRow(world, 4, constants.myPosition);
		for (int index = 1; index <= 3; ++index)
		{
			constants.myDirection[index - 1] = view(3, index);
		}
		constants.myNearPlane = aCamera.myNearPlane;
		constants.myFarPlane = aCamera.myFarPlane;
		return constants;
	}

	LightConstants BuildLightConstants(const RenderState& aState)
	{
		LightConstants constants;
		// The clamp keeps the loop inside both light arrays, and the shader gets the clamped
		// number too: a count of 12 becomes 8, and -1 becomes 0.
		const int32_t count = std::clamp(aState.myPointLightCount, 0, MaxPointLights);
		constants.myPointLightCount = count;
		for (int32_t index = 0; index < count; ++index)
		{
			constants.myPointLights[index] = BuildPointLight(aState.myPointLights[static_cast<std::size_t>(index)]);
		}

		const AmbientLight& ambient = aState.myAmbientLight;
		constants.myAmbientParameter = ambient.myAmbientParameter;
		CopyLinearRgb(ambient.myColor, constants.myAmbientColor);
		constants.myAmbientIntensity = ambient.myIntensity;

		const DirectionalLight& directional = aState.myDirectionalLight;
		// Row 3 is the light's local z axis in world space, which serves as its direction.
		CopyRow(directional.myTransform.GetMatrix(), 3, constants.myDirectionalDirection);
		CopyLinearRgb(directional.myColor, constants.myDirectionalColor);
		constants.myDirectionalIntensity = directional.myIntensity;
		return constants;
	}

	CustomValueConstants BuildCustomValueConstants(const RenderState& aState)
	{
		CustomValueConstants constants;
		constants.myCustomVector = aState.myCustomVector;
		constants.myCustomValue = aState.myCustomValue;
		return constants;
	}
}
