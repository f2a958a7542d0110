#pragma once

#include <vector>

namespace Vesk
{
	// A rectangle of texels, columns from the left and rows from the top, ends excluded.
	struct TexelArea
	{
		float myLeft = 0.0f;
		float myTop = 0.0f;
		float myRight = 0.0f;
		float myBottom = 0.0f;

		// The start for Include: an area that the first point included becomes.
		static TexelArea Nothing();

		bool operator==(const TexelArea& anArea) const = default;
		bool IsEmpty() const { return myLeft >= myRight || myTop >= myBottom; }
		float GetSize() const { return IsEmpty() ? 0.0f : (myRight - myLeft) * (myBottom - myTop); }
		void Include(float aColumn, float aRow);
		// Rounded out to whole texels with aMargin more on every side, kept inside aLimit.
		TexelArea Grown(float aMargin, const TexelArea& aLimit) const;
		// The smallest area holding both.
		TexelArea Union(const TexelArea& anArea) const;
	};

	// Joins the areas into as few as pays: two become one when the one adds at most aSpareTexels
	// texels to the two, or while more than aMostAreas are left. Empty areas are dropped.
	std::vector<TexelArea> JoinAreas(const std::vector<TexelArea>& someAreas, float aSpareTexels, std::size_t aMostAreas);
}
