#pragma once

#include "Engine/brin/graphics/RenderState.h"
#include "Platform/Graphics/D3D11.h"

namespace Vesk
{
	// The Direct3D descriptions behind the values of the render state's enumerations.
	D3D11_BLEND_DESC MakeBlendDescription(BlendState aState);
	// Only ReadOnly has an object of its own; ReadWrite is the device default.
	D3D11_DEPTH_STENCIL_DESC MakeReadOnlyDepthDescription();
	D3D11_RASTERIZER_DESC MakeRasterizerDescription(RasterizerState aState);
	D3D11_SAMPLER_DESC MakeSamplerDescription(SamplerFilter aFilter, SamplerAddressMode anAddressMode);
}
