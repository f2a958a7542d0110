#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"

namespace Platform
{
	// Checks a state description as Direct3D does: S_OK, E_INVALIDARG for values outside the
	// enumerations, or E_NOTIMPL (with the cause on the error stream) for what this platform does
	// not offer. Stencil and comparison fields count only when their test is on.
	HRESULT CheckBlendDescription(const D3D11_BLEND_DESC& aDescription);
	HRESULT CheckDepthStencilDescription(const D3D11_DEPTH_STENCIL_DESC& aDescription);
	HRESULT CheckRasterizerDescription(const D3D11_RASTERIZER_DESC& aDescription);
	HRESULT CheckSamplerDescription(const D3D11_SAMPLER_DESC& aDescription);
}
