/*
 * Builds an object's matrix from a stored position, rotation and scale. The setters only store
 * values, so GetMatrix works the product out anew on each call.
 */
#include "Engine/brin/math/Transform.h"

#include "Engine/brin/math/MatrixFunctions.h"

namespace Vesk
{
	Transform::Transform()
		: Transform({ 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f })
	{
	}

	Transform::Transform(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation,
		const CommonUtilities::Vector3f& aScale)
		: myPosition(aPosition)
		, myRotation(aRotation)
		, myScale(aScale)
	{
	}

	void Transform::SetPosition(const CommonUtilities::Vector3f& aPosition)
	{
		myPosition = aPosition;
	}

	void Transform::SetRotation(const CommonUtilities::Vector3f& aRotation)
	{
		myRotation = aRotation;
	}

	Matrix4x4 Transform::GetMatrix(bool anIgnoreScale) const
	{
		// Relies on a default matrix being the identity, so skipping the block below means a scale
		// of 1.
		Matrix4x4 scale;
		if (!anIgnoreScale)
		{
			scale(1, 1) = myScale.x;
			scale(2, 2) = myScale.y;
			scale(3, 3) = myScale.z;
		}

		Matrix4x4 translation;
		translation(4, 1) = myPosition.x;
		translation(4, 2) = myPosition.y;
		translation(4, 3) = myPosition.z;

		// Row vectors meet the leftmost matrix first. Unrotated, with scale 2 and position 5, x =
		// 1 lands at 1 * 2 + 5 = 7; translating first would give 12.
		return scale * MakeRotationMatrix(myRotation) * translation;
	}
}
