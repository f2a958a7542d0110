#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/models/MeshData.h"
#include "Engine/brin/models/Skeleton.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Vesk
{
	inline constexpr std::size_t MAX_MESHES_PER_MODEL = 32;

	// The GPU-ready form of one model file or built-in primitive, shared by every instance that draws it.
	class Model
	{
	public:
		void Init(const std::vector<MeshData>& someMeshData, const std::wstring& aName);
		void AddMesh(const MeshData& aMesh, const std::wstring& aName);
		// Every mesh record takes the colour; instances write theirs right before they draw.
		void SetColor(const CommonUtilities::Color& aColor);
		void SetSkeleton(Skeleton&& aSkeleton);

		bool IsSkinned() const { return !mySkeleton.Joints.empty(); }
		const Skeleton& GetSkeleton() const { return mySkeleton; }
		const std::vector<MeshData>& GetMeshes() const { return myMeshes; }
		const std::wstring& GetName() const { return myName; }

	private:
		Skeleton mySkeleton;
		std::vector<MeshData> myMeshes;
		std::wstring myName;
	};
}
