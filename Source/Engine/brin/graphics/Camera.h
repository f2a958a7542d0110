#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Transform.h"

namespace Vesk
{
	// Where a view stands and how it projects: a plain value, copied wherever a camera is needed.
	class Camera
	{
	public:
		Camera() = default;

		// The field of view is the horizontal one; depth runs from 0 at the near plane to 1 at the far one.
		void SetPerspectiveProjection(float aHorizontalFovDegrees, CommonUtilities::Vector2f aResolution, float aNearPlane,
			float aFarPlane);
		// Leaves the near and far planes as they were.
		void SetOrthographicProjection(float aLeft, float aRight, float aBottom, float aTop, float aNearPlane, float aFarPlane);

		void SetPosition(const CommonUtilities::Vector3f& aPosition);
		void SetRotation(const CommonUtilities::Vector3f& aRotation);

		Transform myTransform;
		Matrix4x4 myProjection;
		float myNearPlane = 0.01f;
		float myFarPlane = 1500.0f;
	};
}
