/*
 * Finds the value that belongs to a polygon corner, checks that the arrays can serve such lookups,
 * and reorders them when polygons change. The mapping mode picks an entry number; the reference
 * mode decides whether it reads the value array or goes through the index array first. Remap does
 * not skip bad sources, so they must lie within the arrays, as Check establishes for the mesh's
 * sizes.
 */
#include "Platform/Fbx/FbxLayerElement.h"

#include <algorithm>

std::string FbxLayerElement::Check(int aControlPointCount, int aPolygonVertexCount, int aPolygonCount) const
{
	int needed = 0;
	switch (myMappingMode)
	{
	case eByControlPoint:
		needed = aControlPointCount;
		break;
	case eByPolygonVertex:
		needed = aPolygonVertexCount;
		break;
	case eByPolygon:
		needed = aPolygonCount;
		break;
	case eAllSame:
		needed = 1;
		break;
	default:
		// GetDirectIndex reads no entry for the remaining modes, so their arrays need no check.
		return "";
	}
	const bool indexed = myReferenceMode != eDirect;
	const int available = indexed ? myIndexArray.GetCount() : GetDirectCount();
	if (available < needed)
	{
		return std::string(indexed ? "index" : "value") + " array holds " + std::to_string(available) + " entries where its mapping needs " +
			std::to_string(needed);
	}
	if (indexed)
	{
		const std::vector<int>& indices = myIndexArray.GetValues();
		const int directCount = GetDirectCount();
		// Only the first needed indices are tested, as no lookup gets past them. With 4 values, -1
		// to 3 pass and 4 fails.
		const auto bad = std::find_if(indices.begin(), indices.begin() + needed,
			[directCount](int anIndex) { return anIndex < -1 || anIndex >= directCount; });
		if (bad != indices.begin() + needed)
		{
			return "index " + std::to_string(*bad) + " lies outside its " + std::to_string(directCount) + " values";
		}
	}
	return "";
}

int FbxLayerElement::GetDirectIndex(int aControlPoint, int aPolygonVertex, int aPolygon) const
{
	int entry = -1;
	switch (myMappingMode)
	{
	case eByControlPoint:
		entry = aControlPoint;
		break;
	case eByPolygonVertex:
		entry = aPolygonVertex;
		break;
	case eByPolygon:
		entry = aPolygon;
		break;
	case eAllSame:
		entry = 0;
		break;
	default:
		return -1;
	}
	if (myReferenceMode == eDirect)
	{
		return entry >= 0 && entry < GetDirectCount() ? entry : -1;
	}
	// The stored index may itself be -1, which is passed on as no value.
	return entry >= 0 && entry < myIndexArray.GetCount() ? myIndexArray.GetAt(entry) : -1;
}

void FbxLayerElement::Remap(const std::vector<int>& aSources)
{
	if (myReferenceMode == eDirect)
	{
		RemapDirect(aSources);
		return;
	}
	std::vector<int> remapped;
	remapped.reserve(aSources.size());
	for (const int source : aSources)
	{
		// Only the indices move; the values they name stay in place and can be shared by several
		// entries.
		remapped.push_back(myIndexArray.GetAt(source));
	}
	myIndexArray.GetValues() = std::move(remapped);
}
