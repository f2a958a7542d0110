#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"

namespace Platform
{
	// Direct3D's fixed-function states as GL state. Render thread only, with the GL context current.

	// A null blend factor is (1, 1, 1, 1). Without independent blending, target 0's description
	// serves every target.
	void ApplyBlendState(const D3D11_BLEND_DESC& aDescription, const FLOAT aBlendFactor[4]);
	void ApplyDepthStencilState(const D3D11_DEPTH_STENCIL_DESC& aDescription, UINT aStencilReference);
	void ApplyRasterizerState(const D3D11_RASTERIZER_DESC& aDescription);
	void ConfigureSampler(unsigned aSampler, const D3D11_SAMPLER_DESC& aDescription);
}
