#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"

namespace Vesk
{
	// One coloured line segment.
	struct LinePrimitive
	{
		CommonUtilities::Color myColor;
		CommonUtilities::Vector3f myFromPosition;
		CommonUtilities::Vector3f myToPosition;
	};

	// Draws line segments, at most MaxLinesPerDraw per call. For now it draws nothing.
	class LineDrawer
	{
	public:
		static constexpr int MaxLinesPerDraw = 1000;

		bool Init();
		void Draw(const LinePrimitive* someLines, int aCount);
	};
}
