#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"

namespace Platform
{
	// The conventions that make OpenGL behave as Direct3D for the whole life of a context: clip
	// depth 0 to 1 with the engine's matrices unchanged, sRGB encoding on sRGB targets, seamless
	// cube maps, tightly packed texel rows, the strip cut index.
	void ApplyDirect3DConventions();

	// Direct3D's pipeline state after ClearState, which differs from OpenGL's: depth test LESS with
	// writes, back faces culled with clockwise triangles in front, no blending.
	void ApplyDirect3DDefaultState();

	D3D11_DEPTH_STENCIL_DESC DefaultDepthStencilDescription();
	void ApplyDepthStencilState(const D3D11_DEPTH_STENCIL_DESC& aDescription, UINT aStencilReference);
}
