#include "Platform/Graphics/GlPipelineDefaults.h"

#include <epoxy/gl.h>

namespace Platform
{
	namespace
	{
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

		void ApplyStencilFace(GLenum aFace, const D3D11_DEPTH_STENCILOP_DESC& aFaceDescription, UINT aReference,
			UINT8 aReadMask)
		{
			glStencilFuncSeparate(aFace, ToGl(aFaceDescription.StencilFunc), static_cast<GLint>(aReference), aReadMask);
			glStencilOpSeparate(aFace, ToGl(aFaceDescription.StencilFailOp), ToGl(aFaceDescription.StencilDepthFailOp),
				ToGl(aFaceDescription.StencilPassOp));
		}
	}

	void ApplyDirect3DConventions()
	{
		glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
		glEnable(GL_FRAMEBUFFER_SRGB);
		glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
		glEnable(GL_PRIMITIVE_RESTART_FIXED_INDEX);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
	}

	void ApplyDirect3DDefaultState()
	{
		// With the lower-left origin, triangles keep the winding they have in clip space, where
		// Direct3D's clockwise-on-screen front faces turn counter-clockwise.
		glEnable(GL_CULL_FACE);
		glCullFace(GL_BACK);
		glFrontFace(GL_CCW);
		glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
		glDisable(GL_POLYGON_OFFSET_FILL);
		glDisable(GL_DEPTH_CLAMP);
		glDisable(GL_SCISSOR_TEST);
		glDisable(GL_BLEND);
		glBlendFunc(GL_ONE, GL_ZERO);
		glBlendEquation(GL_FUNC_ADD);
		glBlendColor(1.0f, 1.0f, 1.0f, 1.0f);
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
		ApplyDepthStencilState(DefaultDepthStencilDescription(), 0);
	}

	D3D11_DEPTH_STENCIL_DESC DefaultDepthStencilDescription()
	{
		const D3D11_DEPTH_STENCILOP_DESC face{
			D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_COMPARISON_ALWAYS};
		return {TRUE, D3D11_DEPTH_WRITE_MASK_ALL, D3D11_COMPARISON_LESS, FALSE, D3D11_DEFAULT_STENCIL_READ_MASK,
			D3D11_DEFAULT_STENCIL_WRITE_MASK, face, face};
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
			glDisable(GL_DEPTH_TEST);
		}
		if (aDescription.StencilEnable)
		{
			glEnable(GL_STENCIL_TEST);
			ApplyStencilFace(GL_FRONT, aDescription.FrontFace, aStencilReference, aDescription.StencilReadMask);
			ApplyStencilFace(GL_BACK, aDescription.BackFace, aStencilReference, aDescription.StencilReadMask);
			glStencilMask(aDescription.StencilWriteMask);
		}
		else
		{
			glDisable(GL_STENCIL_TEST);
		}
	}
}
