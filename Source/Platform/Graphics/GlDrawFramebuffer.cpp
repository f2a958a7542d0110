/*
 * Keeps one framebuffer bound for drawing and swaps its attachments instead of binding another.
 * The constructor creates and binds it; Attach then edits it by name, and remembers how many
 * colour slots it was given so that the next call can empty those no longer used.
 */
#include "Platform/Graphics/GlDrawFramebuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

namespace Platform
{
	GlDrawFramebuffer::GlDrawFramebuffer(const std::shared_ptr<GlWorkQueue>& aQueue)
		: myFramebuffer(MakeGlName(aQueue, &DeleteGlFramebuffer))
	{
		glCreateFramebuffers(1, &myFramebuffer->value);
		// Drawing with nothing bound is valid in Direct3D and writes nothing; without a size of its
		// own a framebuffer without attachments would be incomplete.
		const GLint largest = D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION;
		glNamedFramebufferParameteri(myFramebuffer->value, GL_FRAMEBUFFER_DEFAULT_WIDTH, largest);
		glNamedFramebufferParameteri(myFramebuffer->value, GL_FRAMEBUFFER_DEFAULT_HEIGHT, largest);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, myFramebuffer->value);
	}

	void GlDrawFramebuffer::Attach(UINT aViewCount, const RenderTargetView* const* aViews, const DepthStencilView* aDepthStencil)
	{
		const GLuint framebuffer = myFramebuffer->value;
		std::array<GLenum, D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT> drawBuffers{};
		// Covers the previous slots too: going from 3 views to 1 visits slots 0 to 2 and detaches
		// 1 and 2. The count must not exceed the size of drawBuffers.
		for (UINT slot = 0; slot < std::max(aViewCount, myAttachedCount); ++slot)
		{
			const RenderTargetView* const view = slot < aViewCount ? aViews[slot] : nullptr;
			const GLenum attachment = GL_COLOR_ATTACHMENT0 + slot;
			if (view != nullptr)
			{
				glNamedFramebufferTexture(framebuffer, attachment, view->GetImage().texture->value,
					static_cast<GLint>(view->GetImage().level));
				drawBuffers[slot] = attachment;
			}
			else
			{
				glNamedFramebufferTexture(framebuffer, attachment, 0, 0);
				drawBuffers[slot] = GL_NONE;
			}
		}
		myAttachedCount = aViewCount;
		// With no views, one GL_NONE entry is passed, which turns colour output off.
		glNamedFramebufferDrawBuffers(framebuffer, static_cast<GLsizei>(std::max(aViewCount, 1u)), drawBuffers.data());

		// Empties both depth and stencil first; otherwise a depth-only view would leave the
		// previous view's stencil attached.
		glNamedFramebufferTexture(framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, 0, 0);
		if (aDepthStencil != nullptr)
		{
			const GLenum attachment = aDepthStencil->GetFormat().hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
			glNamedFramebufferTexture(framebuffer, attachment, aDepthStencil->GetImage().texture->value,
				static_cast<GLint>(aDepthStencil->GetImage().level));
		}
	}
}
