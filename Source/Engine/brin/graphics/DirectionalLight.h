#pragma once

#include "Engine/brin/graphics/Light.h"

namespace Vesk
{
	// Shines along the third row of its transform's matrix.
	class DirectionalLight : public Light
	{
	};
}
