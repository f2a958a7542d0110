/*
 * Scans the first column and the first row separately, each until its first inked pixel, and gives
 * -1 for a blank one; an empty bitmap gives no offset.
 */
#include "Engine/brin/text/CoverageBitmap.h"

namespace Vesk
{
	BlankEdgeOffset GetBlankEdgeOffset(const CoverageBitmap& aBitmap)
	{
		if (aBitmap.myWidth == 0 || aBitmap.myRows == 0)
		{
			return {};
		}
		bool firstColumnBlank = true;
		for (uint32_t y = 0; y < aBitmap.myRows && firstColumnBlank; ++y)
		{
			firstColumnBlank = aBitmap.At(0, y) == 0;
		}
		bool firstRowBlank = true;
		for (uint32_t x = 0; x < aBitmap.myWidth && firstRowBlank; ++x)
		{
			firstRowBlank = aBitmap.At(x, 0) == 0;
		}
		return { firstColumnBlank ? -1 : 0, firstRowBlank ? -1 : 0 };
	}
}
