#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/models/Skeleton.h"

#include <cfloat>

namespace Vesk
{
	class Model;
	struct Vector4;

	// An axis-aligned box in world units; empty until a point is added.
	struct WorldBox
	{
		CommonUtilities::Vector3f myMin{ FLT_MAX, FLT_MAX, FLT_MAX };
		CommonUtilities::Vector3f myMax{ -FLT_MAX, -FLT_MAX, -FLT_MAX };

		bool IsEmpty() const { return myMin.x > myMax.x; }
		void Add(const Vector4& aPoint);
	};

	// A box that holds every vertex of the model as the world matrix places it. With joint matrices
	// the vertices are posed: each is a weighted blend of itself carried by its joints, so it stays
	// within the boxes of its mesh's bounds carried by every joint (and by none, for vertices bound to none).
	WorldBox MeasureModel(const Model& aModel, const Matrix4x4& aWorld, const JointMatrices* someJoints = nullptr);
}
