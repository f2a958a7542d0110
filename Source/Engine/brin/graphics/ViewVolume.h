#pragma once

#include "Engine/brin/math/Vector4.h"

#include <array>
#include <functional>

namespace Vesk
{
	class Camera;
	struct WorldBox;

	// The space a camera shows, bounded by the six planes of its projection in world units.
	class ViewVolume
	{
	public:
		explicit ViewVolume(const Camera& aCamera);

		// False only when the camera shows nothing of the box; cheaper than visiting its shown corners.
		bool MayShow(const WorldBox& aBox) const;
		// Calls aVisit with every corner of the part of aBox the camera shows, and never when it shows none of it.
		void VisitShownCorners(const WorldBox& aBox, const std::function<void(const Vector4&)>& aVisit) const;

	private:
		// Coefficients of a plane: a point p is inside when p.x * x + p.y * y + p.z * z + w >= 0.
		std::array<Vector4, 6> myPlanes;
		// Where the planes meet, for a box that holds some of them.
		std::array<Vector4, 8> myCorners;
	};
}
