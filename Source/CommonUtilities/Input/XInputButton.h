#pragma once

namespace CommonUtilities
{
	// Bit numbers in a controller's button set. Bits 0 to 15 are the pad's own buttons (10 and 11
	// are unnamed and pass through as they come); the rest are full stick deflections and full
	// trigger pulls.
	enum class XInputButton : int
	{
		DUp = 0,
		DDown = 1,
		DLeft = 2,
		DRight = 3,
		Start = 4,
		Back = 5,
		LThumb = 6,
		RThumb = 7,
		LShoulder = 8,
		RShoulder = 9,
		A = 12,
		B = 13,
		X = 14,
		Y = 15,
		LUp = 16,
		LDown = 17,
		LLeft = 18,
		LRight = 19,
		RUp = 20,
		RDown = 21,
		RLeft = 22,
		RRight = 23,
		LTrigger = 24,
		RTrigger = 25,
		COUNT = 26
	};
}
