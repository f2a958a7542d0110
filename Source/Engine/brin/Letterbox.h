#pragma once

#include "Engine/brin/EngineCreateParameters.h"

namespace Vesk
{
	struct PictureRect
	{
		float x = 0.0f;
		float y = 0.0f;
		float width = 0.0f;
		float height = 0.0f;
	};

	// The largest rectangle of the target's aspect ratio that fits the client area, centred, with
	// bars above and below (letterbox) or left and right (pillarbox). A target without an aspect
	// (a zero side) fills the client area.
	PictureRect ComputeLetterbox(const PixelSize& aClientSize, const PixelSize& aTargetSize);
}
