#pragma once

namespace CommonUtilities
{
	// Facings are kept in degrees, while std::atan2 answers in radians.
	inline constexpr float ourRadiansToDegrees = 57.295776f;
}
