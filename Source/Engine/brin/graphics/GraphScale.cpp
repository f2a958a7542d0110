/*
 * Turns the performance graph's fractions, durations and sample indices into pixel positions. The
 * constructor scans the samples once for the vertical maximum, and the getters then only calculate
 * from the stored values.
 */
#include "Engine/brin/graphics/GraphScale.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		constexpr float ourLabelRightMargin = 15.0f;
		constexpr float ourLabelGap = 10.0f;
	}

	GraphScale::GraphScale(const CommonUtilities::Vector2f& aLowerLeft, const CommonUtilities::Vector2f& anUpperRight,
		const CommonUtilities::Vector2f& aRenderSize, const std::vector<std::vector<float>>& someSeries)
		: myLowerLeft(aLowerLeft)
		, myUpperRight(anUpperRight)
		, myRenderSize(aRenderSize)
	{
		for (const std::vector<float>& series : someSeries)
		{
			for (const float sample : series)
			{
				// Starts from SmallestMaximum, so GetY never divides by zero, even with no
				// samples.
				myMaximum = std::max(myMaximum, sample);
			}
		}
	}

	float GraphScale::GetY(float aSeconds) const
	{
		// With a maximum of 1/30 s, a rectangle from 0.1 to 0.3 and a height of 1000, 1/60 s gives
		// (0.5 * 0.2 + 0.1) * 1000 = 200.
		return ((aSeconds / myMaximum) * (myUpperRight.y - myLowerLeft.y) + myLowerLeft.y) * myRenderSize.y;
	}

	float GraphScale::GetX(std::size_t aSampleIndex) const
	{
		const float step = (myUpperRight.x - myLowerLeft.x) / static_cast<float>(IntervalCount) * myRenderSize.x;
		return static_cast<float>(aSampleIndex) * step + GetLeft();
	}

	float GraphScale::GetLeft() const
	{
		return myLowerLeft.x * myRenderSize.x;
	}

	float GraphScale::GetRight() const
	{
		return myUpperRight.x * myRenderSize.x;
	}

	float GraphScale::GetBottom() const
	{
		return myLowerLeft.y * myRenderSize.y;
	}

	std::vector<float> GraphScale::PlaceLabels(const std::vector<float>& someWidths) const
	{
		std::vector<float> lefts(someWidths.size());
		// Adding the gap here cancels the one the first pass subtracts. With the right edge at
		// 1000 and widths 50 and 30, the lefts become 895 and 955, and the row ends at 985.
		float nextLeft = GetRight() - ourLabelRightMargin + ourLabelGap;
		for (std::size_t index = someWidths.size(); index-- > 0;)
		{
			lefts[index] = nextLeft - ourLabelGap - someWidths[index];
			nextLeft = lefts[index];
		}
		return lefts;
	}
}
