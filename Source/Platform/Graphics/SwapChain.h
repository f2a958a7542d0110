#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/Device.h"
#include "Platform/Graphics/Dxgi.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Graphics/GlName.h"
#include "Platform/Graphics/Texture2D.h"

#include <memory>

namespace Platform
{
	// The swap chain of a window. Its one buffer is a render target of our own, copied to the
	// window at each present, so it keeps the last picture until drawn over. Render thread only.
	class SwapChain final : public ComObject<IDXGISwapChain>
	{
	public:
		// On the render thread, with the GL context current.
		static HRESULT Create(Device& aDevice, std::shared_ptr<GlContext> aGlContext, const DXGI_SWAP_CHAIN_DESC& aDescription,
			SwapChain** aSwapChain);

		HRESULT Present(UINT aSyncInterval, UINT aFlags) override;
		HRESULT GetBuffer(UINT aBuffer, REFIID anInterfaceId, void** aSurface) override;
		HRESULT ResizeBuffers(UINT aBufferCount, UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat, UINT aFlags) override;
		HRESULT GetDesc(DXGI_SWAP_CHAIN_DESC* aDescription) override;

		GlContext& GetGlContext() const { return *myGlContext; }
		Texture2D& GetBufferTexture() const { return *myBuffer.Get(); }

	private:
		SwapChain(Device& aDevice, std::shared_ptr<GlContext> aGlContext, const DXGI_SWAP_CHAIN_DESC& aDescription);

		// A new buffer of the description's size and format; a zero size takes the window's.
		HRESULT CreateBuffer();

		Microsoft::WRL::ComPtr<Device> myDevice;
		std::shared_ptr<GlContext> myGlContext;
		DXGI_SWAP_CHAIN_DESC myDescription;
		Microsoft::WRL::ComPtr<Texture2D> myBuffer;
		std::shared_ptr<GlName> myReadFramebuffer;
		int mySwapInterval = -1;
	};
}
