/*
 * Does the arithmetic on texel rectangles and merges lists of them. An area is gathered point by
 * point from Nothing with Include, then rounded out and clipped by Grown. JoinAreas trades the
 * number of areas against the extra texels a merged rectangle covers, measured by JoiningCost.
 */
#include "Engine/brin/graphics/TexelArea.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Vesk
{
	namespace
	{
		// The texels that joining two areas adds to the texels of either.
		float JoiningCost(const TexelArea& aFirst, const TexelArea& aSecond)
		{
			// Areas that do not meet give a reversed overlap, whose size counts as 0. Two 10 by 10
			// areas at columns 0 and 5 of the same rows cost 150 - 100 - 100 + 50 = 0; at columns
			// 0 and 20 they cost 300 - 200 = 100.
			const TexelArea overlap{ std::max(aFirst.myLeft, aSecond.myLeft), std::max(aFirst.myTop, aSecond.myTop),
				std::min(aFirst.myRight, aSecond.myRight), std::min(aFirst.myBottom, aSecond.myBottom) };
			return aFirst.Union(aSecond).GetSize() - aFirst.GetSize() - aSecond.GetSize() + overlap.GetSize();
		}

		struct Pair
		{
			std::size_t myFirst = 0;
			std::size_t mySecond = 0;
			float myCost = FLT_MAX;
		};

		// With fewer than two areas the cost stays FLT_MAX and both indices 0, so the caller must
		// check the count before using the pair.
		Pair CheapestPair(const std::vector<TexelArea>& someAreas)
		{
			Pair cheapest;
			for (std::size_t first = 0; first < someAreas.size(); ++first)
			{
				for (std::size_t second = first + 1; second < someAreas.size(); ++second)
				{
					if (const float cost = JoiningCost(someAreas[first], someAreas[second]); cost < cheapest.myCost)
					{
						cheapest = { first, second, cost };
					}
				}
			}
			return cheapest;
		}
	}

	TexelArea TexelArea::Nothing()
	{
		return { FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX };
	}

	// A single point leaves zero width and height, which still counts as empty until Grown adds a
	// margin.
	void TexelArea::Include(float aColumn, float aRow)
	{
		myLeft = std::min(myLeft, aColumn);
		myTop = std::min(myTop, aRow);
		myRight = std::max(myRight, aColumn);
		myBottom = std::max(myBottom, aRow);
	}

	TexelArea TexelArea::Grown(float aMargin, const TexelArea& aLimit) const
	{
		// Columns 2.3 to 7.2 with a margin of 1 become 1 to 9. An area wholly outside the limit
		// comes out reversed, and so empty.
		return { std::max(std::floor(myLeft) - aMargin, aLimit.myLeft), std::max(std::floor(myTop) - aMargin, aLimit.myTop),
			std::min(std::ceil(myRight) + aMargin, aLimit.myRight), std::min(std::ceil(myBottom) + aMargin, aLimit.myBottom) };
	}

	TexelArea TexelArea::Union(const TexelArea& anArea) const
	{
		// Without this check an empty area of zeros would stretch the union to the origin.
		if (IsEmpty())
		{
			return anArea;
		}
		if (anArea.IsEmpty())
		{
			return *this;
		}
		return { std::min(myLeft, anArea.myLeft), std::min(myTop, anArea.myTop), std::max(myRight, anArea.myRight),
			std::max(myBottom, anArea.myBottom) };
	}

	std::vector<TexelArea> JoinAreas(const std::vector<TexelArea>& someAreas, float aSpareTexels, std::size_t aMostAreas)
	{
		// Most areas join the first they meet, which keeps the pairwise search below to a few.
		std::vector<TexelArea> joined;
		for (const TexelArea& area : someAreas)
		{
			if (area.IsEmpty())
			{
				continue;
			}
			const auto partner = std::find_if(joined.begin(), joined.end(),
				[&](const TexelArea& aJoined) { return JoiningCost(aJoined, area) <= aSpareTexels; });
			if (partner != joined.end())
			{
				*partner = partner->Union(area);
			}
			else
			{
				joined.push_back(area);
			}
		}
		// Each pass removes one area, so the loop ends, and at least one area remains even when
		// aMostAreas is 0.
		for (Pair pair = CheapestPair(joined); joined.size() > 1 && (pair.myCost <= aSpareTexels || joined.size() > aMostAreas); pair = CheapestPair(joined))
		{
			joined[pair.myFirst] = joined[pair.myFirst].Union(joined[pair.mySecond]);
			// mySecond is always the larger index, so erasing it does not move the joined area at
			// myFirst.
			joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(pair.mySecond));
		}
		return joined;
	}
}
