#pragma once

#include "CommonUtilities/Math/Vector3.h"

namespace CommonUtilities
{
	class Plane
	{
	public:
		// The normal must not be the zero vector; it is stored at unit length.
		Plane(const Vector3<float>& aPoint, const Vector3<float>& aNormal);

		const Vector3<float>& GetPoint() const { return myPoint; }
		const Vector3<float>& GetNormal() const { return myNormal; }

	private:
		Vector3<float> myPoint;
		Vector3<float> myNormal;
	};
}
