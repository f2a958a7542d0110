/*
 * Adds a range, 10 by default, to the common light.
 */
#pragma once

#include "Engine/brin/graphics/Light.h"

namespace Vesk
{
	class PointLight : public Light
	{
	public:
		float myRange = 10.0f;
	};
}
