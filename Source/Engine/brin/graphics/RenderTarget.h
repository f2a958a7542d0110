#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <memory>

namespace Vesk
{
	class DepthBuffer;

	// A colour target and the viewport it is drawn with; copies share both.
	class RenderTarget
	{
	public:
		// The viewport covers the whole texture.
		static RenderTarget Create(ID3D11Texture2D* aTexture);

		void Clear(const float* aColor);
		// Binds this as the only colour target, with the depth buffer or none, and sets its viewport.
		// An empty target binds nothing.
		void SetAsActiveTarget(DepthBuffer* aDepthBuffer = nullptr);
		// Replaces the viewport used from the next binding on (the engine's letterbox).
		void SetViewport(const D3D11_VIEWPORT& aViewport);

		ID3D11RenderTargetView* GetView() const { return myRenderTargetView.Get(); }
		const D3D11_VIEWPORT* GetViewport() const { return myViewport.get(); }

	private:
		Microsoft::WRL::ComPtr<ID3D11RenderTargetView> myRenderTargetView;
		std::shared_ptr<const D3D11_VIEWPORT> myViewport;
	};
}
