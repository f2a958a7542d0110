#pragma once

#include "CommonUtilities/Math/Vector2.h"

#include <cstddef>
#include <vector>

namespace Vesk
{
	// Where the performance graph puts things, in pixels: its rectangle, given as fractions of the
	// render size, and the vertical scale, whose top is 1/30 s or the largest sample if larger.
	class GraphScale
	{
	public:
		static constexpr std::size_t IntervalCount = 300;
		static constexpr float SmallestMaximum = 1.0f / 30.0f;

		GraphScale(const CommonUtilities::Vector2f& aLowerLeft, const CommonUtilities::Vector2f& anUpperRight,
			const CommonUtilities::Vector2f& aRenderSize, const std::vector<std::vector<float>>& someSeries);

		float GetMaximum() const { return myMaximum; }
		// The height of a duration in seconds.
		float GetY(float aSeconds) const;
		// The x of sample j of a series (0 at the left edge, IntervalCount at the right one).
		float GetX(std::size_t aSampleIndex) const;
		float GetLeft() const;
		float GetRight() const;
		float GetBottom() const;

		// Lefts of labels of the given widths, in one row ending 15 pixels in from the right edge
		// and 10 pixels apart.
		std::vector<float> PlaceLabels(const std::vector<float>& someWidths) const;

	private:
		CommonUtilities::Vector2f myLowerLeft;
		CommonUtilities::Vector2f myUpperRight;
		CommonUtilities::Vector2f myRenderSize;
		float myMaximum = SmallestMaximum;
	};
}
