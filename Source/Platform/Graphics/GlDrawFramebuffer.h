#pragma once

#include "Platform/Graphics/GlName.h"
#include "Platform/Graphics/TextureView.h"

#include <memory>

namespace Platform
{
	// The framebuffer everything is drawn into: the bound render-target views and depth-stencil
	// view as its attachments. It stays bound for the context's life. Render thread only.
	class GlDrawFramebuffer
	{
	public:
		explicit GlDrawFramebuffer(const std::shared_ptr<GlWorkQueue>& aQueue);

		// Null views leave their slot empty; slots past the count are emptied.
		void Attach(UINT aViewCount, const RenderTargetView* const* aViews, const DepthStencilView* aDepthStencil);

	private:
		std::shared_ptr<GlName> myFramebuffer;
		UINT myAttachedCount = 0;
	};
}
