/*
 * Sets a GL context up to follow Direct3D's rules and supplies Direct3D's default state
 * descriptions. The conventions are context-wide switches, while the default state is built as
 * descriptions and sent through the Apply functions that turn any such description into GL state.
 * The sampler default is only returned, because a sampler is an object configured on its own.
 */
#include "Platform/Graphics/GlPipelineDefaults.h"

#include "Platform/Graphics/GlStateApplication.h"

#include <epoxy/gl.h>

namespace Platform
{
	void ApplyDirect3DConventions()
	{
		glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
		glEnable(GL_FRAMEBUFFER_SRGB);
		glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
		glEnable(GL_PRIMITIVE_RESTART_FIXED_INDEX);
		// GL otherwise assumes that rows start on 4-byte boundaries, so a row of three one-byte
		// texels would be read as 4 bytes instead of 3.
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
	}

	void ApplyDirect3DDefaultState()
	{
		// ApplyRasterizerState does not touch the scissor test, so it is switched off here.
		glDisable(GL_SCISSOR_TEST);
		ApplyBlendState(DefaultBlendDescription(), nullptr);
		ApplyDepthStencilState(DefaultDepthStencilDescription(), 0);
		ApplyRasterizerState(DefaultRasterizerDescription());
	}

	D3D11_BLEND_DESC DefaultBlendDescription()
	{
		D3D11_BLEND_DESC description{FALSE, FALSE, {}};
		for (D3D11_RENDER_TARGET_BLEND_DESC& target : description.RenderTarget)
		{
			target = {FALSE, D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_BLEND_ONE, D3D11_BLEND_ZERO,
				D3D11_BLEND_OP_ADD, D3D11_COLOR_WRITE_ENABLE_ALL};
		}
		return description;
	}

	D3D11_DEPTH_STENCIL_DESC DefaultDepthStencilDescription()
	{
		const D3D11_DEPTH_STENCILOP_DESC face{
			D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_COMPARISON_ALWAYS};
		return {TRUE, D3D11_DEPTH_WRITE_MASK_ALL, D3D11_COMPARISON_LESS, FALSE, D3D11_DEFAULT_STENCIL_READ_MASK,
			D3D11_DEFAULT_STENCIL_WRITE_MASK, face, face};
	}

	D3D11_RASTERIZER_DESC DefaultRasterizerDescription()
	{
		return {D3D11_FILL_SOLID, D3D11_CULL_BACK, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
	}

	D3D11_SAMPLER_DESC DefaultSamplerDescription()
	{
		return {D3D11_FILTER_MIN_MAG_MIP_LINEAR, D3D11_TEXTURE_ADDRESS_CLAMP, D3D11_TEXTURE_ADDRESS_CLAMP,
			D3D11_TEXTURE_ADDRESS_CLAMP, 0.0f, 1, D3D11_COMPARISON_NEVER, {1.0f, 1.0f, 1.0f, 1.0f}, -D3D11_FLOAT32_MAX,
			D3D11_FLOAT32_MAX};
	}
}
