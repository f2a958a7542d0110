#pragma once

#include "Platform/Graphics/FormatTable.h"

namespace Platform
{
	// How a format the image readers produce is stored; null for a format no reader produces.
	const FormatInfo* FindImageFormat(DXGI_FORMAT aFormat);

	// The sRGB form of a format that has one, as a loader's "force sRGB" flag picks it; other
	// formats are returned unchanged.
	DXGI_FORMAT MakeSrgb(DXGI_FORMAT aFormat);

	bool IsSrgbFormat(DXGI_FORMAT aFormat);
}
