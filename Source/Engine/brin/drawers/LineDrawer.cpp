#include "Engine/brin/drawers/LineDrawer.h"

#include "CommonUtilities/Other/Assert.h"

namespace Vesk
{
	bool LineDrawer::Init()
	{
		return true;
	}

	void LineDrawer::Draw(const LinePrimitive*, int aCount)
	{
		CU_ASSERT(aCount <= MaxLinesPerDraw && "A single multi Primivive can only draw 1000 lines");
	}
}
