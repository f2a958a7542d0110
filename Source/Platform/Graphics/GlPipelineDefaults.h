#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"

namespace Platform
{
	// The conventions that make OpenGL behave as Direct3D for the whole life of a context: clip
	// depth 0 to 1 with the engine's matrices unchanged, the top-left origin (see below), sRGB
	// encoding on sRGB targets, seamless cube maps, tightly packed texel rows, the strip cut index.
	//
	// Origin: Direct3D puts the first row of every texture at the top, for files and drawing alike.
	// With the upper-left clip-control origin, GL draws row 0 of a target at clip-space y = +1 as
	// well, so texels, viewports and gl_FragCoord all count rows from the top as Direct3D does,
	// and a texture drawn into is sampled the right way up. The window is the one place rows are
	// turned over, when the swap chain presents. Facing is judged in clip space, so triangles keep
	// the winding Direct3D sees on screen.
	void ApplyDirect3DConventions();

	// Direct3D's pipeline state after ClearState, which differs from OpenGL's: depth test LESS with
	// writes, back faces culled with clockwise triangles in front, no blending.
	void ApplyDirect3DDefaultState();

	D3D11_BLEND_DESC DefaultBlendDescription();
	D3D11_DEPTH_STENCIL_DESC DefaultDepthStencilDescription();
	D3D11_RASTERIZER_DESC DefaultRasterizerDescription();
	// The sampler of an empty slot: trilinear, clamped.
	D3D11_SAMPLER_DESC DefaultSamplerDescription();
}
