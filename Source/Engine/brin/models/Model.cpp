/*
 * Fills a model's mesh list, name and skeleton. Init replaces the whole list, while AddMesh
 * appends to it and renames the model.
 */
#include "Engine/brin/models/Model.h"

#include "Platform/System/Assert.h"

namespace Vesk
{
	void Model::Init(const std::vector<MeshData>& someMeshData, const std::wstring& aName)
	{
		CU_ASSERT(someMeshData.size() <= MAX_MESHES_PER_MODEL && "someMeshData.size() <= MAX_MESHES_PER_MODEL");
		myMeshes = someMeshData;
		myName = aName;
	}

	void Model::AddMesh(const MeshData& aMesh, const std::wstring& aName)
	{
		// Checked before the push, hence the strict comparison: 31 meshes may grow to 32, but 32
		// may not grow.
		CU_ASSERT(myMeshes.size() < MAX_MESHES_PER_MODEL && "myMeshes.size() < MAX_MESHES_PER_MODEL");
		myMeshes.push_back(aMesh);
		myName = aName;
	}

	void Model::SetColor(const CommonUtilities::Color& aColor)
	{
		for (MeshData& mesh : myMeshes)
		{
			mesh.myColor = aColor;
		}
	}

	void Model::SetSkeleton(Skeleton&& aSkeleton)
	{
		mySkeleton = std::move(aSkeleton);
	}
}
