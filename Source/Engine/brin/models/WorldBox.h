#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/models/Skeleton.h"

#include <cfloat>

namespace Vesk
{
	class AnimatedModelInstance;
	class Model;
	class ModelInstance;
	struct Vector4;

	// An axis-aligned box in world units; empty until a point is added.
	struct WorldBox
	{
		CommonUtilities::Vector3f myMin{ FLT_MAX, FLT_MAX, FLT_MAX };
		CommonUtilities::Vector3f myMax{ -FLT_MAX, -FLT_MAX, -FLT_MAX };

		bool IsEmpty() const { return myMin.x > myMax.x; }
		void Add(const Vector4& aPoint);
		// Bit 1 of aCorner picks the largest x, bit 2 the largest y and bit 4 the largest z.
		Vector4 Corner(int aCorner) const;
	};

	// A box that holds every vertex of the model as the world matrix places it. With joint matrices
	// the vertices are posed: each is a weighted blend of itself carried by its joints, so it stays
	// within the boxes of its mesh's bounds carried by every joint (and by none, for vertices bound to none).
	WorldBox MeasureModel(const Model& aModel, const Matrix4x4& aWorld, const JointMatrices* someJoints = nullptr);
	// The instance's model where its transform places it, posed when animated; empty without a model.
	WorldBox MeasureModel(const ModelInstance& aModel);
	WorldBox MeasureModel(const AnimatedModelInstance& aModel);
}
