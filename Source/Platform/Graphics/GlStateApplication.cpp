/*
 * Translates Direct3D state descriptions into GL calls. The ToGl overloads map single enumeration
 * values, small helpers handle one stencil face, one render target or the minification filter, and
 * the public functions combine them. Blend, depth-stencil and rasterizer state go to the current
 * context, where they stay until changed, so switches are turned off as explicitly as they are
 * turned on. Sampler state goes into a sampler object named by the caller instead.
 */
#include "Platform/Graphics/GlStateApplication.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Platform
{
	namespace
	{
		// A Direct3D filter value is a set of bits: D3D11_FILTER_MIN_MAG_MIP_LINEAR is 0x15, which
		// is 0x1 + 0x4 + 0x10, and its comparison variant adds 0x80 to make 0x95.
		constexpr unsigned ourMipLinearBit = 0x1;
		constexpr unsigned ourMagnificationLinearBit = 0x4;
		constexpr unsigned ourMinificationLinearBit = 0x10;
		constexpr unsigned ourComparisonBit = 0x80;

		// A value outside the enumeration passes the switch and ends as GL_ALWAYS, so the test it
		// controls lets everything through.
		GLenum ToGl(D3D11_COMPARISON_FUNC aFunction)
		{
			switch (aFunction)
			{
			case D3D11_COMPARISON_NEVER:
				return GL_NEVER;
			case D3D11_COMPARISON_LESS:
				return GL_LESS;
			case D3D11_COMPARISON_EQUAL:
				return GL_EQUAL;
			case D3D11_COMPARISON_LESS_EQUAL:
				return GL_LEQUAL;
			case D3D11_COMPARISON_GREATER:
				return GL_GREATER;
			case D3D11_COMPARISON_NOT_EQUAL:
				return GL_NOTEQUAL;
			case D3D11_COMPARISON_GREATER_EQUAL:
				return GL_GEQUAL;
			case D3D11_COMPARISON_ALWAYS:
				return GL_ALWAYS;
			}
			return GL_ALWAYS;
		}

		// The names cross over: Direct3D's plain INCR wraps, so 255 becomes 0 in an 8-bit buffer,
		// while GL's plain GL_INCR stops at 255. The saturating operations therefore map to the
		// plain GL names and the plain ones to the wrapping names.
		GLenum ToGl(D3D11_STENCIL_OP anOperation)
		{
			switch (anOperation)
			{
			case D3D11_STENCIL_OP_KEEP:
				return GL_KEEP;
			case D3D11_STENCIL_OP_ZERO:
				return GL_ZERO;
			case D3D11_STENCIL_OP_REPLACE:
				return GL_REPLACE;
			case D3D11_STENCIL_OP_INCR_SAT:
				return GL_INCR;
			case D3D11_STENCIL_OP_DECR_SAT:
				return GL_DECR;
			case D3D11_STENCIL_OP_INVERT:
				return GL_INVERT;
			case D3D11_STENCIL_OP_INCR:
				return GL_INCR_WRAP;
			case D3D11_STENCIL_OP_DECR:
				return GL_DECR_WRAP;
			}
			return GL_KEEP;
		}

		// The blend-factor entries read the constant colour that ApplyBlendState sets with
		// glBlendColor, and the SRC1 entries read the pixel shader's second output. An unlisted
		// value becomes GL_ONE.
		GLenum ToGl(D3D11_BLEND aBlend)
		{
			switch (aBlend)
			{
			case D3D11_BLEND_ZERO:
				return GL_ZERO;
			case D3D11_BLEND_ONE:
				return GL_ONE;
			case D3D11_BLEND_SRC_COLOR:
				return GL_SRC_COLOR;
			case D3D11_BLEND_INV_SRC_COLOR:
				return GL_ONE_MINUS_SRC_COLOR;
			case D3D11_BLEND_SRC_ALPHA:
				return GL_SRC_ALPHA;
			case D3D11_BLEND_INV_SRC_ALPHA:
				return GL_ONE_MINUS_SRC_ALPHA;
			case D3D11_BLEND_DEST_ALPHA:
				return GL_DST_ALPHA;
			case D3D11_BLEND_INV_DEST_ALPHA:
				return GL_ONE_MINUS_DST_ALPHA;
			case D3D11_BLEND_DEST_COLOR:
				return GL_DST_COLOR;
			case D3D11_BLEND_INV_DEST_COLOR:
				return GL_ONE_MINUS_DST_COLOR;
			case D3D11_BLEND_SRC_ALPHA_SAT:
				return GL_SRC_ALPHA_SATURATE;
			case D3D11_BLEND_BLEND_FACTOR:
				return GL_CONSTANT_COLOR;
			case D3D11_BLEND_INV_BLEND_FACTOR:
				return GL_ONE_MINUS_CONSTANT_COLOR;
			case D3D11_BLEND_SRC1_COLOR:
				return GL_SRC1_COLOR;
			case D3D11_BLEND_INV_SRC1_COLOR:
				return GL_ONE_MINUS_SRC1_COLOR;
			case D3D11_BLEND_SRC1_ALPHA:
				return GL_SRC1_ALPHA;
			case D3D11_BLEND_INV_SRC1_ALPHA:
				return GL_ONE_MINUS_SRC1_ALPHA;
			}
			return GL_ONE;
		}

		// GL_MIN and GL_MAX compare the unscaled colours, so the blend factors have no effect with
		// them.
		GLenum ToGl(D3D11_BLEND_OP anOperation)
		{
			switch (anOperation)
			{
			case D3D11_BLEND_OP_ADD:
				return GL_FUNC_ADD;
			case D3D11_BLEND_OP_SUBTRACT:
				return GL_FUNC_SUBTRACT;
			case D3D11_BLEND_OP_REV_SUBTRACT:
				return GL_FUNC_REVERSE_SUBTRACT;
			case D3D11_BLEND_OP_MIN:
				return GL_MIN;
			case D3D11_BLEND_OP_MAX:
				return GL_MAX;
			}
			return GL_FUNC_ADD;
		}

		// Returns GLint rather than GLenum because glSamplerParameteri takes its value as one.
		GLint ToGl(D3D11_TEXTURE_ADDRESS_MODE aMode)
		{
			switch (aMode)
			{
			case D3D11_TEXTURE_ADDRESS_WRAP:
				return GL_REPEAT;
			case D3D11_TEXTURE_ADDRESS_MIRROR:
				return GL_MIRRORED_REPEAT;
			case D3D11_TEXTURE_ADDRESS_CLAMP:
				return GL_CLAMP_TO_EDGE;
			case D3D11_TEXTURE_ADDRESS_BORDER:
				return GL_CLAMP_TO_BORDER;
			case D3D11_TEXTURE_ADDRESS_MIRROR_ONCE:
				return GL_MIRROR_CLAMP_TO_EDGE;
			}
			return GL_REPEAT;
		}

		// The read mask is applied to both the reference and the stored value before they are
		// compared: with mask 0x0F, reference 0x13 equals a stored 0x23, since both leave 3.
		void ApplyStencilFace(GLenum aFace, const D3D11_DEPTH_STENCILOP_DESC& aFaceDescription, UINT aReference,
			UINT8 aReadMask)
		{
			glStencilFuncSeparate(aFace, ToGl(aFaceDescription.StencilFunc), static_cast<GLint>(aReference), aReadMask);
			glStencilOpSeparate(aFace, ToGl(aFaceDescription.StencilFailOp), ToGl(aFaceDescription.StencilDepthFailOp),
				ToGl(aFaceDescription.StencilPassOp));
		}

		void ApplyTargetBlend(GLuint aTarget, const D3D11_RENDER_TARGET_BLEND_DESC& aBlend)
		{
			// Set before the early return below, because the write mask also holds for a target
			// that does not blend.
			const UINT8 mask = aBlend.RenderTargetWriteMask;
			glColorMaski(aTarget, (mask & D3D11_COLOR_WRITE_ENABLE_RED) != 0, (mask & D3D11_COLOR_WRITE_ENABLE_GREEN) != 0,
				(mask & D3D11_COLOR_WRITE_ENABLE_BLUE) != 0, (mask & D3D11_COLOR_WRITE_ENABLE_ALPHA) != 0);
			if (!aBlend.BlendEnable)
			{
				glDisablei(GL_BLEND, aTarget);
				return;
			}
			glEnablei(GL_BLEND, aTarget);
			glBlendFuncSeparatei(aTarget, ToGl(aBlend.SrcBlend), ToGl(aBlend.DestBlend), ToGl(aBlend.SrcBlendAlpha),
				ToGl(aBlend.DestBlendAlpha));
			glBlendEquationSeparatei(aTarget, ToGl(aBlend.BlendOp), ToGl(aBlend.BlendOpAlpha));
		}

		// Combines two independent bits into one GL filter: 0x15 gives GL_LINEAR_MIPMAP_LINEAR,
		// and 0x14, without the mip bit, gives GL_LINEAR_MIPMAP_NEAREST. Each result samples
		// mipmaps, since Direct3D's filters have no mode without them.
		GLint MinificationFilter(unsigned aFilter)
		{
			const bool linear = (aFilter & ourMinificationLinearBit) != 0;
			if ((aFilter & ourMipLinearBit) != 0)
			{
				return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
			}
			return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
		}
	}

	void ApplyBlendState(const D3D11_BLEND_DESC& aDescription, const FLOAT aBlendFactor[4])
	{
		// Visits every target slot, used or not, so that none keeps the blending or write mask of
		// an earlier state.
		for (GLuint target = 0; target < D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT; ++target)
		{
			ApplyTargetBlend(target, aDescription.RenderTarget[aDescription.IndependentBlendEnable ? target : 0]);
		}
		if (aDescription.AlphaToCoverageEnable)
		{
			glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
		}
		else
		{
			glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
		}
		const FLOAT opaque[4] = {1.0f, 1.0f, 1.0f, 1.0f};
		const FLOAT* const factor = aBlendFactor != nullptr ? aBlendFactor : opaque;
		glBlendColor(factor[0], factor[1], factor[2], factor[3]);
	}

	void ApplyDepthStencilState(const D3D11_DEPTH_STENCIL_DESC& aDescription, UINT aStencilReference)
	{
		if (aDescription.DepthEnable)
		{
			glEnable(GL_DEPTH_TEST);
			glDepthFunc(ToGl(aDescription.DepthFunc));
			glDepthMask(aDescription.DepthWriteMask == D3D11_DEPTH_WRITE_MASK_ALL ? GL_TRUE : GL_FALSE);
		}
		else
		{
			// With the test off, GL draws write no depth either, whatever the mask says. The
			// function and mask keep their earlier values until a description enables depth again.
			glDisable(GL_DEPTH_TEST);
		}
		if (aDescription.StencilEnable)
		{
			glEnable(GL_STENCIL_TEST);
			// Which triangles count as front is decided by glFrontFace in ApplyRasterizerState, so
			// the two faces here depend on that state.
			ApplyStencilFace(GL_FRONT, aDescription.FrontFace, aStencilReference, aDescription.StencilReadMask);
			ApplyStencilFace(GL_BACK, aDescription.BackFace, aStencilReference, aDescription.StencilReadMask);
			// One write mask serves both faces, as the description holds only one.
			glStencilMask(aDescription.StencilWriteMask);
		}
		else
		{
			glDisable(GL_STENCIL_TEST);
		}
	}

	void ApplyRasterizerState(const D3D11_RASTERIZER_DESC& aDescription)
	{
		glPolygonMode(GL_FRONT_AND_BACK, aDescription.FillMode == D3D11_FILL_WIREFRAME ? GL_LINE : GL_FILL);
		if (aDescription.CullMode == D3D11_CULL_NONE)
		{
			glDisable(GL_CULL_FACE);
		}
		else
		{
			glEnable(GL_CULL_FACE);
			glCullFace(aDescription.CullMode == D3D11_CULL_FRONT ? GL_FRONT : GL_BACK);
		}
		// GL judges facing as seen in clip space, whatever the origin: clockwise there is clockwise on screen.
		glFrontFace(aDescription.FrontCounterClockwise ? GL_CCW : GL_CW);
		// GL has a separate offset switch for each polygon mode, so both are set and the bias
		// applies to solid and wireframe drawing alike.
		const bool hasBias = aDescription.DepthBias != 0 || aDescription.SlopeScaledDepthBias != 0.0f;
		for (const GLenum mode : {GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE})
		{
			if (hasBias)
			{
				glEnable(mode);
			}
			else
			{
				glDisable(mode);
			}
		}
		// The slope factor comes first and the constant second: a DepthBias of 2 with a slope bias
		// of 1.5 gives glPolygonOffset(1.5, 2).
		glPolygonOffset(aDescription.SlopeScaledDepthBias, static_cast<GLfloat>(aDescription.DepthBias));
		// The switches are opposites: GL's depth clamp replaces clipping at the near and far
		// planes, so it is on exactly when Direct3D's depth clip is off.
		if (aDescription.DepthClipEnable)
		{
			glDisable(GL_DEPTH_CLAMP);
		}
		else
		{
			glEnable(GL_DEPTH_CLAMP);
		}
	}

	// Works on the sampler by name, so no texture unit's binding changes. Each parameter is
	// written on every call, leaving nothing from an earlier description.
	void ConfigureSampler(unsigned aSampler, const D3D11_SAMPLER_DESC& aDescription)
	{
		const unsigned filter = aDescription.Filter;
		glSamplerParameteri(aSampler, GL_TEXTURE_MIN_FILTER, MinificationFilter(filter));
		glSamplerParameteri(aSampler, GL_TEXTURE_MAG_FILTER, (filter & ourMagnificationLinearBit) != 0 ? GL_LINEAR : GL_NEAREST);
		// The comparison bit is masked out so that both variants match: 0xD5 without 0x80 is 0x55,
		// D3D11_FILTER_ANISOTROPIC. That value also contains the three linear bits, so the filters
		// above become trilinear.
		const bool isAnisotropic = (filter & ~ourComparisonBit) == D3D11_FILTER_ANISOTROPIC;
		// GL rejects an anisotropy below 1, so a MaxAnisotropy of 0 is raised to 1; other filters
		// get 1, which means none.
		glSamplerParameterf(aSampler, GL_TEXTURE_MAX_ANISOTROPY,
			isAnisotropic ? static_cast<GLfloat>(std::max(aDescription.MaxAnisotropy, 1u)) : 1.0f);
		glSamplerParameteri(aSampler, GL_TEXTURE_WRAP_S, ToGl(aDescription.AddressU));
		glSamplerParameteri(aSampler, GL_TEXTURE_WRAP_T, ToGl(aDescription.AddressV));
		glSamplerParameteri(aSampler, GL_TEXTURE_WRAP_R, ToGl(aDescription.AddressW));
		glSamplerParameterf(aSampler, GL_TEXTURE_LOD_BIAS, aDescription.MipLODBias);
		glSamplerParameterf(aSampler, GL_TEXTURE_MIN_LOD, aDescription.MinLOD);
		glSamplerParameterf(aSampler, GL_TEXTURE_MAX_LOD, aDescription.MaxLOD);
		glSamplerParameterfv(aSampler, GL_TEXTURE_BORDER_COLOR, aDescription.BorderColor);
		const bool isComparison = (filter & ourComparisonBit) != 0;
		glSamplerParameteri(aSampler, GL_TEXTURE_COMPARE_MODE, isComparison ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
		// GL ignores the function while the compare mode is GL_NONE, so the value for ordinary
		// samplers only has to be valid.
		glSamplerParameteri(aSampler, GL_TEXTURE_COMPARE_FUNC, ToGl(isComparison ? aDescription.ComparisonFunc : D3D11_COMPARISON_NEVER));
	}
}
