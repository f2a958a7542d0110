#pragma once

#include "Engine/brin/models/PlacedModel.h"

namespace Vesk
{
	class ModelShader;

	// A placed static model; a value that the render buffer copies every frame.
	class ModelInstance : public PlacedModel
	{
	public:
		// Without the pixel shader only depth is drawn.
		void Render(ModelShader& aShader, bool aUsePixelShader) const;

		// Drawn after every other model with depth testing off, and casts no shadow.
		bool drawOnTop = false;
	};
}
