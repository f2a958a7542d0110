#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/models/WorldBox.h"

#include <algorithm>
#include <limits>
#include <vector>

// The order of the main pass's models: the opaque ones from the eye outward by the centres of their
// boxes, then the others in the order they were added, over what they let show through. The software
// renderer shades a pixel only when it passes the depth test, so drawing near models first spares the
// shading of what they hide. Equal distances keep the order the models were added in; a model
// without a box goes with the others.
template <typename TRecord>
class NearestFirst
{
public:
	// The eye that the models added next are measured from.
	void Begin(const CommonUtilities::Vector3f& anEye) { myEye = anEye; }

	void Add(const TRecord& aRecord, const Vesk::WorldBox& aBox, const bool anOpaque)
	{
		float distance = std::numeric_limits<float>::infinity();
		if (anOpaque && !aBox.IsEmpty())
		{
			distance = ((aBox.myMin + aBox.myMax) * 0.5f - myEye).LengthSqr();
		}
		myEntries.push_back({ distance, &aRecord });
	}

	// Calls aDraw with each record added since the last Draw, nearest first, then empties the list.
	template <typename TDraw>
	void Draw(const TDraw& aDraw)
	{
		std::stable_sort(myEntries.begin(), myEntries.end(), [](const Entry& aLeft, const Entry& aRight) { return aLeft.distance < aRight.distance; });
		for (const Entry& entry : myEntries)
		{
			aDraw(*entry.record);
		}
		myEntries.clear();
	}

private:
	struct Entry
	{
		float distance;
		const TRecord* record;
	};

	CommonUtilities::Vector3f myEye;
	std::vector<Entry> myEntries;
};
