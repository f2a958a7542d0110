#pragma once

#include "Platform/System/Assert.h"

#include <limits>
#include <string>
#include <vector>

struct FbxVector2
{
	double mData[2] = { 0.0, 0.0 };

	double operator[](int anIndex) const
	{
		CU_ASSERT(anIndex >= 0 && anIndex < 2 && "Vector index out of range");
		return mData[anIndex];
	}
	bool operator==(const FbxVector2& aVector) const = default;
};

struct FbxColor
{
	double mRed = 0.0;
	double mGreen = 0.0;
	double mBlue = 0.0;
	double mAlpha = 1.0;

	bool operator==(const FbxColor& aColor) const = default;
};

template<typename T>
class FbxLayerElementArrayTemplate
{
public:
	int GetCount() const { return static_cast<int>(myValues.size()); }
	const T& GetAt(int anIndex) const
	{
		CU_ASSERT(anIndex >= 0 && anIndex < GetCount() && "Layer element index out of range");
		return myValues[static_cast<std::size_t>(anIndex)];
	}
	std::vector<T>& GetValues() { return myValues; }
	const std::vector<T>& GetValues() const { return myValues; }

private:
	std::vector<T> myValues;
};

// One set of per-mesh data (normals, a UV set, a colour set, material slots): the mapping mode
// says what an entry belongs to, the reference mode whether entries are read directly or
// through the index array.
class FbxLayerElement
{
public:
	enum EMappingMode
	{
		eNone,
		eByControlPoint,
		eByPolygonVertex,
		eByPolygon,
		eByEdge,
		eAllSame
	};

	enum EReferenceMode
	{
		eDirect,
		eIndex,
		eIndexToDirect
	};

	virtual ~FbxLayerElement() = default;

	EMappingMode GetMappingMode() const { return myMappingMode; }
	EReferenceMode GetReferenceMode() const { return myReferenceMode; }
	void SetMappingMode(EMappingMode aMode) { myMappingMode = aMode; }
	void SetReferenceMode(EReferenceMode aMode) { myReferenceMode = aMode; }
	const char* GetName() const { return myName.c_str(); }
	void SetName(const std::string& aName) { myName = aName; }

	FbxLayerElementArrayTemplate<int>& GetIndexArray() { return myIndexArray; }
	const FbxLayerElementArrayTemplate<int>& GetIndexArray() const { return myIndexArray; }
	virtual int GetDirectCount() const = 0;

	// The direct-array entry for one corner of a polygon, or -1 when the element holds no value
	// there. The index array is followed for both indexed reference modes.
	int GetDirectIndex(int aControlPoint, int aPolygonVertex, int aPolygon) const;

	// Rebuilds the entries for a new list of polygon vertices (or polygons): new entry i is old
	// entry aSources[i]. Applies to the index array, or to the values when read directly.
	void Remap(const std::vector<int>& aSources);

	// Why the arrays cannot serve the mapping for a mesh of these sizes, or empty when they can:
	// every entry a read can reach must exist (an index of -1 stands for no value).
	std::string Check(int aControlPointCount, int aPolygonVertexCount, int aPolygonCount) const;

protected:
	virtual void RemapDirect(const std::vector<int>& aSources) = 0;

private:
	EMappingMode myMappingMode = eNone;
	EReferenceMode myReferenceMode = eDirect;
	std::string myName;
	FbxLayerElementArrayTemplate<int> myIndexArray;
};

template<typename T>
class FbxLayerElementTemplate : public FbxLayerElement
{
public:
	FbxLayerElementArrayTemplate<T>& GetDirectArray() { return myDirectArray; }
	const FbxLayerElementArrayTemplate<T>& GetDirectArray() const { return myDirectArray; }
	int GetDirectCount() const override { return myDirectArray.GetCount(); }

protected:
	void RemapDirect(const std::vector<int>& aSources) override
	{
		std::vector<T> remapped;
		remapped.reserve(aSources.size());
		for (const int source : aSources)
		{
			remapped.push_back(myDirectArray.GetAt(source));
		}
		myDirectArray.GetValues() = std::move(remapped);
	}

private:
	FbxLayerElementArrayTemplate<T> myDirectArray;
};

class FbxVector4;
using FbxGeometryElementNormal = FbxLayerElementTemplate<FbxVector4>;
using FbxGeometryElementTangent = FbxLayerElementTemplate<FbxVector4>;
using FbxGeometryElementBinormal = FbxLayerElementTemplate<FbxVector4>;
using FbxGeometryElementUV = FbxLayerElementTemplate<FbxVector2>;
using FbxGeometryElementVertexColor = FbxLayerElementTemplate<FbxColor>;
// Material slots live in the index array and name the node's materials, which the mesh does not
// know: any slot passes the range check here and is checked against the node's materials by
// whoever reads it.
class FbxGeometryElementMaterial : public FbxLayerElementTemplate<int>
{
public:
	int GetDirectCount() const override { return std::numeric_limits<int>::max(); }
};
