#pragma once

#include "Platform/Fbx/FbxAMatrix.h"
#include "Platform/Fbx/FbxObject.h"

#include <vector>

class FbxNode;

class FbxDeformer : public FbxObject
{
public:
	enum EDeformerType
	{
		eUnknown = 0,
		eSkin = 1,
		eBlendShape = 2,
		eVertexCache = 3
	};

	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	virtual EDeformerType GetDeformerType() const = 0;
};

// The influence of one bone (the link) on control points of one mesh, with the mesh's (Transform)
// and the bone's (TransformLink) global matrices at binding time.
class FbxCluster : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	FbxNode* GetLink() const { return myLink; }
	void SetLink(FbxNode* aLink) { myLink = aLink; }

	FbxAMatrix& GetTransformMatrix(FbxAMatrix& aMatrix) const;
	FbxAMatrix& GetTransformLinkMatrix(FbxAMatrix& aMatrix) const;
	void SetTransformMatrix(const FbxAMatrix& aMatrix) { myTransform = aMatrix; }
	void SetTransformLinkMatrix(const FbxAMatrix& aMatrix) { myTransformLink = aMatrix; }

	int GetControlPointIndicesCount() const { return static_cast<int>(myIndices.size()); }
	const int* GetControlPointIndices() const { return myIndices.data(); }
	const double* GetControlPointWeights() const { return myWeights.data(); }
	// Indices and weights pair up entry by entry; the caller keeps both the same length.
	void SetInfluences(std::vector<int> anIndices, std::vector<double> aWeights);

private:
	FbxNode* myLink = nullptr;
	FbxAMatrix myTransform;
	FbxAMatrix myTransformLink;
	std::vector<int> myIndices;
	std::vector<double> myWeights;
};

class FbxSkin : public FbxDeformer
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	EDeformerType GetDeformerType() const override { return eSkin; }
	int GetClusterCount() const { return static_cast<int>(myClusters.size()); }
	// Null for an index outside the clusters.
	FbxCluster* GetCluster(int anIndex) const;
	void AddCluster(FbxCluster* aCluster) { myClusters.push_back(aCluster); }

private:
	std::vector<FbxCluster*> myClusters;
};
