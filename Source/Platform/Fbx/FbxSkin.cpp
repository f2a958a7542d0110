/*
 * Defines the class ids of deformers, skins and clusters, each linked to its base's id, and the
 * accessors kept out of the header. A skin holds plain pointers to its clusters and does not
 * delete them.
 */
#include "Platform/Fbx/FbxSkin.h"

#include "Platform/System/Assert.h"

const FbxClassId FbxDeformer::ClassId{ "FbxDeformer", &FbxObject::ClassId };
const FbxClassId FbxSkin::ClassId{ "FbxSkin", &FbxDeformer::ClassId };
const FbxClassId FbxCluster::ClassId{ "FbxCluster", &FbxObject::ClassId };

FbxAMatrix& FbxCluster::GetTransformMatrix(FbxAMatrix& aMatrix) const
{
	aMatrix = myTransform;
	return aMatrix;
}

FbxAMatrix& FbxCluster::GetTransformLinkMatrix(FbxAMatrix& aMatrix) const
{
	aMatrix = myTransformLink;
	return aMatrix;
}

// Replaces earlier influences, so pointers taken from GetControlPointIndices or
// GetControlPointWeights must be fetched again afterwards.
void FbxCluster::SetInfluences(std::vector<int> anIndices, std::vector<double> aWeights)
{
	CU_ASSERT(anIndices.size() == aWeights.size() && "Every cluster index needs its weight");
	myIndices = std::move(anIndices);
	myWeights = std::move(aWeights);
}

FbxCluster* FbxSkin::GetCluster(int anIndex) const
{
	return anIndex >= 0 && anIndex < GetClusterCount() ? myClusters[static_cast<std::size_t>(anIndex)] : nullptr;
}
