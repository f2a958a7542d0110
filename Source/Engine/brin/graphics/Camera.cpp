/*
 * Fills a camera's projection matrix and forwards its placement to the transform. Elements are
 * addressed as row and column counted from one, and the matrices are meant for row vectors, so
 * offsets go in row 4.
 */
#include "Engine/brin/graphics/Camera.h"

#include "Platform/System/Assert.h"

#include <cmath>

namespace Vesk
{
	namespace FMath
	{
		constexpr float KindaSmallNumber = 1e-4f;
	}

	void Camera::SetPerspectiveProjection(float aHorizontalFovDegrees, CommonUtilities::Vector2f aResolution, float aNearPlane,
		float aFarPlane)
	{
		// Equal planes would make the depth scale divide by zero.
		CU_ASSERT(aNearPlane < aFarPlane && "aNearPlane < aFarPlane");
		CU_ASSERT(aNearPlane >= FMath::KindaSmallNumber && "aNearPlane >= FMath::KindaSmallNumber");
		myNearPlane = aNearPlane;
		myFarPlane = aFarPlane;

		const float halfHorizontal = aHorizontalFovDegrees * 0.017453292f * 0.5f;
		// The aspect ratio applies to the tangents, not to the angles: 90 degrees at 1920 by 1080
		// gives 2 * atan(0.5625), about 58.7 degrees vertically.
		const float vertical = 2.0f * std::atan(std::tan(halfHorizontal) * aResolution.y / aResolution.x);
		const float depthScale = aFarPlane / (aFarPlane - aNearPlane);
		myProjection = Matrix4x4({ 0.0f });
		myProjection(1, 1) = 1.0f / std::tan(halfHorizontal);
		myProjection(2, 2) = 1.0f / std::tan(vertical * 0.5f);
		myProjection(3, 3) = depthScale;
		myProjection(3, 4) = 1.0f / depthScale;
		myProjection(4, 3) = -depthScale * aNearPlane;
	}

	void Camera::SetOrthographicProjection(float aLeft, float aRight, float aBottom, float aTop, float aNearPlane, float aFarPlane)
	{
		myProjection = Matrix4x4();
		myProjection(1, 1) = 2.0f / (aRight - aLeft);
		myProjection(2, 2) = 2.0f / (aTop - aBottom);
		myProjection(3, 3) = 1.0f / (aFarPlane - aNearPlane);
		// Left 0 and right 800 give a scale of 0.0025 and an offset of -1, so x 0 lands on -1 and
		// x 800 on 1.
		myProjection(4, 1) = -(aLeft + aRight) / (aRight - aLeft);
		myProjection(4, 2) = -(aTop + aBottom) / (aTop - aBottom);
		myProjection(4, 3) = -aNearPlane / (aFarPlane - aNearPlane);
		myProjection(4, 4) = 1.0f;
	}

	void Camera::SetPosition(const CommonUtilities::Vector3f& aPosition)
	{
		myTransform.SetPosition(aPosition);
	}

	void Camera::SetRotation(const CommonUtilities::Vector3f& aRotation)
	{
		myTransform.SetRotation(aRotation);
	}
}
