#include "Engine/brin/graphics/ViewVolume.h"

#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/models/WorldBox.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		// A convex face clipped by at most six planes keeps at most ten corners.
		struct Face
		{
			std::array<Vector4, 10> myCorners;
			int myCount = 0;
		};

		float Distance(const Vector4& aPlane, const Vector4& aPoint)
		{
			return aPlane.x * aPoint.x + aPlane.y * aPoint.y + aPlane.z * aPoint.z + aPlane.w;
		}

		Vector4 Between(const Vector4& aFrom, const Vector4& aTo, float aShare)
		{
			return { aFrom.x + (aTo.x - aFrom.x) * aShare, aFrom.y + (aTo.y - aFrom.y) * aShare, aFrom.z + (aTo.z - aFrom.z) * aShare, 1.0f };
		}

		// The part of the face on the inner side of the plane.
		Face Clip(const Face& aFace, const Vector4& aPlane)
		{
			Face kept;
			for (int index = 0; index < aFace.myCount; ++index)
			{
				const Vector4& from = aFace.myCorners[static_cast<std::size_t>(index)];
				const Vector4& to = aFace.myCorners[static_cast<std::size_t>((index + 1) % aFace.myCount)];
				const float fromDistance = Distance(aPlane, from);
				const float toDistance = Distance(aPlane, to);
				if (fromDistance >= 0.0f)
				{
					kept.myCorners[static_cast<std::size_t>(kept.myCount++)] = from;
				}
				if ((fromDistance >= 0.0f) != (toDistance >= 0.0f))
				{
					kept.myCorners[static_cast<std::size_t>(kept.myCount++)] = Between(from, to, fromDistance / (fromDistance - toDistance));
				}
			}
			return kept;
		}
	}

	ViewVolume::ViewVolume(const Camera& aCamera)
	{
		const Matrix4x4 clip = Matrix4x4::GetFastInverse(aCamera.myTransform.GetMatrix()) * aCamera.myProjection;
		// Clip coordinates are p * clip; a shown point has -w <= x <= w, -w <= y <= w and 0 <= z <= w.
		const auto column = [&clip](int aColumn) { return Vector4{ clip(1, aColumn), clip(2, aColumn), clip(3, aColumn), clip(4, aColumn) }; };
		const auto combine = [](const Vector4& aFirst, const Vector4& aSecond, float aSign)
		{ return Vector4{ aFirst.x + aSign * aSecond.x, aFirst.y + aSign * aSecond.y, aFirst.z + aSign * aSecond.z, aFirst.w + aSign * aSecond.w }; };
		const Vector4 w = column(4);
		myPlanes = { combine(w, column(1), 1.0f), combine(w, column(1), -1.0f), combine(w, column(2), 1.0f), combine(w, column(2), -1.0f),
			column(3), combine(w, column(3), -1.0f) };
		const Matrix4x4 unclip = Matrix4x4::GetInverse(clip);
		for (int corner = 0; corner < 8; ++corner)
		{
			const Vector4 point = Vector4{ corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : 0.0f, 1.0f } * unclip;
			myCorners[static_cast<std::size_t>(corner)] = { point.x / point.w, point.y / point.w, point.z / point.w, 1.0f };
		}
	}

	bool ViewVolume::MayShow(const WorldBox& aBox) const
	{
		// A box lies wholly outside a plane when its corner furthest inside does.
		return !aBox.IsEmpty() && std::all_of(myPlanes.begin(), myPlanes.end(), [&aBox](const Vector4& aPlane)
			{
				const Vector4 inmost{ aPlane.x >= 0.0f ? aBox.myMax.x : aBox.myMin.x, aPlane.y >= 0.0f ? aBox.myMax.y : aBox.myMin.y,
					aPlane.z >= 0.0f ? aBox.myMax.z : aBox.myMin.z, 1.0f };
				return Distance(aPlane, inmost) >= 0.0f;
			});
	}

	void ViewVolume::VisitShownCorners(const WorldBox& aBox, const std::function<void(const Vector4&)>& aVisit) const
	{
		// Most boxes of a level lie wholly outside a plane: clipping their faces would find nothing.
		if (!MayShow(aBox))
		{
			return;
		}
		// The box's six faces, each as four corners in order round it: corner bits are x 1, y 2, z 4.
		static constexpr std::array<std::array<int, 4>, 6> ourFaces{ { { 0, 2, 6, 4 }, { 1, 3, 7, 5 }, { 0, 1, 5, 4 }, { 2, 3, 7, 6 },
			{ 0, 1, 3, 2 }, { 4, 5, 7, 6 } } };
		for (const std::array<int, 4>& corners : ourFaces)
		{
			Face face;
			for (const int corner : corners)
			{
				face.myCorners[static_cast<std::size_t>(face.myCount++)] = aBox.Corner(corner);
			}
			for (const Vector4& plane : myPlanes)
			{
				face = Clip(face, plane);
			}
			std::for_each(face.myCorners.begin(), face.myCorners.begin() + face.myCount, aVisit);
		}
		// The faces miss the part of the volume that lies wholly inside the box.
		for (const Vector4& corner : myCorners)
		{
			if (corner.x >= aBox.myMin.x && corner.x <= aBox.myMax.x && corner.y >= aBox.myMin.y && corner.y <= aBox.myMax.y &&
				corner.z >= aBox.myMin.z && corner.z <= aBox.myMax.z)
			{
				aVisit(corner);
			}
		}
	}
}
