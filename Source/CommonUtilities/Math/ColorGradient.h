#pragma once

#include "CommonUtilities/Math/Color.h"

#include <vector>

namespace CommonUtilities
{
	enum class BlendMode : int
	{
		Step = 0,
		Linear = 1,
		Smooth = 2
	};

	struct ColorNode
	{
		float myPosition = 0.0f;
		Color myColor;
	};

	// Maps a position to a colour through colour keys. Before the first key the first colour
	// holds, after the last key the last colour; nothing is clamped to 0..1.
	class ColorGradient
	{
	public:
		ColorGradient() = default;

		// Keeps the nodes sorted by position; a node goes after every node of equal position.
		void AddNode(const float& aPosition, const Color& aColor);
		void SetBlendMode(BlendMode aBlendMode);

		// A gradient without nodes gives the default colour, opaque white.
		Color Evaluate(const float& aT) const;

	private:
		Color Blend(const ColorNode& aLower, const ColorNode& anUpper, const float& aT) const;

		std::vector<ColorNode> myNodes;
		BlendMode myBlendMode = BlendMode::Linear;
	};
}
