#include "CommonUtilities/Math/ColorGradient.h"

#include "CommonUtilities/Math/Lerp.h"

#include <algorithm>

namespace CommonUtilities
{
	void ColorGradient::AddNode(const float& aPosition, const Color& aColor)
	{
		const auto firstGreater = std::find_if(myNodes.begin(), myNodes.end(),
			[&aPosition](const ColorNode& aNode) { return aNode.myPosition > aPosition; });
		myNodes.insert(firstGreater, ColorNode{ aPosition, aColor });
	}

	void ColorGradient::SetBlendMode(BlendMode aBlendMode)
	{
		myBlendMode = aBlendMode;
	}

	Color ColorGradient::Evaluate(const float& aT) const
	{
		if (myNodes.empty())
		{
			return Color();
		}
		if (aT <= myNodes.front().myPosition)
		{
			return myNodes.front().myColor;
		}
		// The first node at or past t is the upper one; the node before it is the last one
		// strictly below t, so the span between them is never empty.
		for (std::size_t index = 1; index < myNodes.size(); ++index)
		{
			if (myNodes[index].myPosition >= aT)
			{
				return Blend(myNodes[index - 1], myNodes[index], aT);
			}
		}
		return myNodes.back().myColor;
	}

	Color ColorGradient::Blend(const ColorNode& aLower, const ColorNode& anUpper, const float& aT) const
	{
		const float fraction = (aT - aLower.myPosition) / (anUpper.myPosition - aLower.myPosition);
		switch (myBlendMode)
		{
		case BlendMode::Step:
			return aLower.myColor;
		case BlendMode::Smooth:
		{
			const float clamped = std::clamp(fraction, 0.0f, 1.0f);
			const float eased = clamped * clamped * (3.0f - 2.0f * clamped);
			return Lerp(aLower.myColor, anUpper.myColor, eased);
		}
		case BlendMode::Linear:
		default:
			return Lerp(aLower.myColor, anUpper.myColor, fraction);
		}
	}
}
