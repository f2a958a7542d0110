#pragma once

#include "Platform/Fbx/FbxNodeAttribute.h"

#include <vector>

class FbxDistance
{
public:
	FbxDistance() = default;
	explicit FbxDistance(float aValue) : myValue(aValue) {}
	float value() const { return myValue; }

private:
	float myValue = 0.0f;
};

// Switch distances between the levels of detail: threshold i separates level i from level i + 1.
class FbxLODGroup : public FbxNodeAttribute
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	FbxLODGroup() : FbxNodeAttribute(eLODGroup) {}

	int GetNumThresholds() const { return static_cast<int>(myThresholds.size()); }
	// False, with aThreshold untouched, when the group has no threshold anIndex.
	bool GetThreshold(int anIndex, FbxDistance& aThreshold) const;
	std::vector<double>& GetThresholds() { return myThresholds; }

private:
	std::vector<double> myThresholds;
};
