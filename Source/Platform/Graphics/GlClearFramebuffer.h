#pragma once

#include "Platform/Graphics/GlName.h"
#include "Platform/Graphics/TextureView.h"

#include <memory>

namespace Platform
{
	// Clears one view at a time through a framebuffer of its own, so the draw bindings stay as they
	// are. Direct3D's clears ignore write masks and the scissor rectangle; these set both aside for
	// the clear and put them back. Render thread only.
	class GlClearFramebuffer
	{
	public:
		explicit GlClearFramebuffer(const std::shared_ptr<GlWorkQueue>& aQueue);

		// An sRGB view takes the colour as linear values.
		void ClearColor(const RenderTargetView& aView, const float aColor[4]);
		void ClearDepthStencil(const DepthStencilView& aView, UINT aClearFlags, float aDepth, UINT8 aStencil);

	private:
		std::shared_ptr<GlName> myFramebuffer;
	};
}
