/*
 * Pairs a Direct3D 11 render target view with the viewport that goes with it. Create makes both
 * from a texture, and SetAsActiveTarget binds them on the shared device context, which Clear uses
 * too.
 */
#include "Engine/brin/graphics/RenderTarget.h"

#include "Engine/brin/graphics/DepthBuffer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	RenderTarget RenderTarget::Create(ID3D11Texture2D* aTexture)
	{
		RenderTarget target;
		const HRESULT result = DX11::Device->CreateRenderTargetView(aTexture, nullptr, target.myRenderTargetView.GetAddressOf());
		CU_ASSERT(SUCCEEDED(result));
		if (aTexture != nullptr)
		{
			D3D11_TEXTURE2D_DESC description{};
			aTexture->GetDesc(&description);
			target.myViewport = std::make_shared<const D3D11_VIEWPORT>(
				D3D11_VIEWPORT{ 0.0f, 0.0f, static_cast<float>(description.Width), static_cast<float>(description.Height), 0.0f, 1.0f });
		}
		return target;
	}

	void RenderTarget::Clear(const float* aColor)
	{
		DX11::Context->ClearRenderTargetView(myRenderTargetView.Get(), aColor);
	}

	void RenderTarget::SetAsActiveTarget(DepthBuffer* aDepthBuffer)
	{
		ID3D11DepthStencilView* const depthStencil = aDepthBuffer != nullptr ? aDepthBuffer->GetDepthStencilView() : nullptr;
		DX11::Context->OMSetRenderTargets(1, myRenderTargetView.GetAddressOf(), depthStencil);
		// A target without a viewport leaves the one already set on the context in place.
		if (myViewport)
		{
			DX11::Context->RSSetViewports(1, myViewport.get());
		}
	}

	void RenderTarget::SetViewport(const D3D11_VIEWPORT& aViewport)
	{
		// Makes a new object instead of changing the shared one, so copies taken earlier keep
		// their old viewport.
		myViewport = std::make_shared<const D3D11_VIEWPORT>(aViewport);
	}
}
