#pragma once

#include "CommonUtilities/Math/Vector3.h"

namespace CommonUtilities
{
	// A half-line from an origin along a unit direction.
	class Ray
	{
	public:
		// The direction is stored at unit length; the zero vector has none and is a programming error.
		Ray(const Vector3<float>& anOrigin, const Vector3<float>& aDirection);

		const Vector3<float>& GetOrigin() const { return myOrigin; }
		const Vector3<float>& GetDirection() const { return myDirection; }
		// One over each component of the direction, infinite where it is 0.
		const Vector3<float>& GetInverseDirection() const { return myInverseDirection; }

	private:
		Vector3<float> myOrigin;
		Vector3<float> myDirection;
		Vector3<float> myInverseDirection;
	};
}
