#pragma once

#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlWorkQueue.h"

#include <memory>

namespace Platform
{
	// Views of 2D textures, checked as Direct3D checks them: E_INVALIDARG for a view the resource
	// cannot have, E_NOTIMPL (with the cause on the error stream) for one this platform does not
	// offer yet. A null output pointer only checks, answering S_FALSE.
	HRESULT CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11RenderTargetView** aView);
	HRESULT CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11DepthStencilView** aView);
	HRESULT CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11ShaderResourceView** aView);
}
