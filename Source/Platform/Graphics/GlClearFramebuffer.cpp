/*
 * Clears a view by attaching its texture level to a private framebuffer, opening the write masks,
 * clearing with the scissor suspended, then restoring the masks and detaching. The framebuffer is
 * addressed by name and never bound, but the masks are context state shared with drawing, so each
 * one changed here must be put back.
 */
#include "Platform/Graphics/GlClearFramebuffer.h"

#include "Platform/Graphics/ScissorSuspension.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Platform
{
	GlClearFramebuffer::GlClearFramebuffer(const std::shared_ptr<GlWorkQueue>& aQueue)
		: myFramebuffer(MakeGlName(aQueue, &DeleteGlFramebuffer))
	{
		glCreateFramebuffers(1, &myFramebuffer->value);
		glNamedFramebufferDrawBuffer(myFramebuffer->value, GL_COLOR_ATTACHMENT0);
	}

	void GlClearFramebuffer::ClearColor(const RenderTargetView& aView, const float aColor[4])
	{
		const GLuint framebuffer = myFramebuffer->value;
		const ViewImage& image = aView.GetImage();
		glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, image.texture->value, static_cast<GLint>(image.level));
		GLboolean mask[4];
		// GL clears obey the colour mask. Only draw buffer 0 is cleared, so only its mask is saved
		// and opened.
		glGetBooleani_v(GL_COLOR_WRITEMASK, 0, mask);
		glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		{
			const ScissorSuspension scissor;
			glClearNamedFramebufferfv(framebuffer, GL_COLOR, 0, aColor);
		}
		glColorMaski(0, mask[0], mask[1], mask[2], mask[3]);
		// Detached, so the framebuffer never keeps a released texture's storage alive.
		glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, 0, 0);
	}

	void GlClearFramebuffer::ClearDepthStencil(const DepthStencilView& aView, UINT aClearFlags, float aDepth, UINT8 aStencil)
	{
		const GLuint framebuffer = myFramebuffer->value;
		const ViewImage& image = aView.GetImage();
		const bool hasStencil = aView.GetFormat().hasStencil;
		// A packed format must be attached as both depth and stencil, and the same attachment
		// point is used again to detach it.
		const GLenum attachment = hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
		glNamedFramebufferTexture(framebuffer, attachment, image.texture->value, static_cast<GLint>(image.level));
		GLboolean depthMask = GL_TRUE;
		GLint stencilMask = 0;
		glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
		glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
		glDepthMask(GL_TRUE);
		// GL clears use the front stencil mask, which is also the one queried above, so the back
		// mask is left alone.
		glStencilMaskSeparate(GL_FRONT, 0xff);
		{
			const ScissorSuspension scissor;
			if ((aClearFlags & D3D11_CLEAR_DEPTH) != 0)
			{
				const GLfloat depth = std::clamp(aDepth, 0.0f, 1.0f);
				glClearNamedFramebufferfv(framebuffer, GL_DEPTH, 0, &depth);
			}
			// A stencil request on a format without stencil is ignored.
			if ((aClearFlags & D3D11_CLEAR_STENCIL) != 0 && hasStencil)
			{
				const GLint stencil = aStencil;
				glClearNamedFramebufferiv(framebuffer, GL_STENCIL, 0, &stencil);
			}
		}
		glDepthMask(depthMask);
		glStencilMaskSeparate(GL_FRONT, static_cast<GLuint>(stencilMask));
		glNamedFramebufferTexture(framebuffer, attachment, 0, 0);
	}
}
