/*
 * Reads switch distances by index, testing the range first and narrowing the stored double to the
 * float in FbxDistance.
 */
#include "Platform/Fbx/FbxLODGroup.h"

const FbxClassId FbxLODGroup::ClassId{ "FbxLODGroup", &FbxNodeAttribute::ClassId };

bool FbxLODGroup::GetThreshold(int anIndex, FbxDistance& aThreshold) const
{
	if (anIndex < 0 || anIndex >= GetNumThresholds())
	{
		return false;
	}
	aThreshold = FbxDistance(static_cast<float>(myThresholds[static_cast<std::size_t>(anIndex)]));
	return true;
}
