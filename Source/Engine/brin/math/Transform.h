#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	// Placement of a model, camera or light: position, Euler rotation in degrees and scale.
	class Transform
	{
	public:
		Transform();
		Transform(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation,
			const CommonUtilities::Vector3f& aScale);

		void SetPosition(const CommonUtilities::Vector3f& aPosition);
		void SetRotation(const CommonUtilities::Vector3f& aRotation);

		const CommonUtilities::Vector3f& GetPosition() const { return myPosition; }
		const CommonUtilities::Vector3f& GetRotation() const { return myRotation; }
		const CommonUtilities::Vector3f& GetScale() const { return myScale; }

		// Scale * rotation * translation; the scale is left out when anIgnoreScale is set.
		Matrix4x4 GetMatrix(bool anIgnoreScale = false) const;

	private:
		CommonUtilities::Vector3f myPosition;
		CommonUtilities::Vector3f myRotation;
		CommonUtilities::Vector3f myScale;
	};
}
