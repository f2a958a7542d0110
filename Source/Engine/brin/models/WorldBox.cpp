/*
 * Measures the world-space box around a model by carrying the corners of each mesh's bounds
 * through its matrices and growing one box over the results. Animated instances supply joint
 * matrices as well, so these must be up to date before measuring.
 */
#include "Engine/brin/models/WorldBox.h"

#include "Engine/brin/math/Vector4.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/models/ModelInstance.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		// All eight corners are needed, because after a rotation any of them may be the outermost.
		void AddCarriedBox(WorldBox& aBox, const MeshBounds& aBounds, const Matrix4x4& aMatrix)
		{
			for (int corner = 0; corner < 8; ++corner)
			{
				const auto extent = [&](int anAxis) {
					const float half = aBounds.myHalfExtents[static_cast<std::size_t>(anAxis)];
					// Bit n of the corner number picks the side on axis n: corner 5 is binary 101,
					// so +x, -y, +z.
					return aBounds.myCenter[static_cast<std::size_t>(anAxis)] + ((corner >> anAxis) & 1 ? half : -half);
				};
				aBox.Add(Vector4{ extent(0), extent(1), extent(2), 1.0f } * aMatrix);
			}
		}
	}

	void WorldBox::Add(const Vector4& aPoint)
	{
		myMin = { std::min(myMin.x, aPoint.x), std::min(myMin.y, aPoint.y), std::min(myMin.z, aPoint.z) };
		myMax = { std::max(myMax.x, aPoint.x), std::max(myMax.y, aPoint.y), std::max(myMax.z, aPoint.z) };
	}

	Vector4 WorldBox::Corner(int aCorner) const
	{
		// Corner 6 is 4 + 2: smallest x, largest y, largest z.
		return { aCorner & 1 ? myMax.x : myMin.x, aCorner & 2 ? myMax.y : myMin.y, aCorner & 4 ? myMax.z : myMin.z, 1.0f };
	}

	WorldBox MeasureModel(const Model& aModel, const Matrix4x4& aWorld, const JointMatrices* someJoints)
	{
		// Without joint matrices the count is 0 and only the unposed box of each mesh is added.
		const std::size_t jointCount = someJoints != nullptr ? std::min(aModel.GetSkeleton().Joints.size(), MAX_ANIMATION_BONES) : 0;
		WorldBox box;
		for (const MeshData& mesh : aModel.GetMeshes())
		{
			AddCarriedBox(box, mesh.myBounds, aWorld);
			for (std::size_t joint = 0; joint < jointCount; ++joint)
			{
				// Row vectors: the joint matrix poses the box in model space first, then the world
				// matrix places it.
				AddCarriedBox(box, mesh.myBounds, (*someJoints)[joint] * aWorld);
			}
		}
		return box;
	}

	WorldBox MeasureModel(const ModelInstance& aModel)
	{
		const std::shared_ptr<Model> model = aModel.GetModel();
		return model != nullptr ? MeasureModel(*model, aModel.GetTransform().GetMatrix()) : WorldBox{};
	}

	WorldBox MeasureModel(const AnimatedModelInstance& aModel)
	{
		const std::shared_ptr<Model> model = aModel.GetModel();
		return model != nullptr ? MeasureModel(*model, aModel.GetTransform().GetMatrix(), &aModel.GetBoneMatrices()) : WorldBox{};
	}
}
