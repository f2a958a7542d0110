/*
 * Shows a picture by copying an off-screen texture to the SDL window and swapping. Create makes
 * the chain and then its texture; Present attaches that texture to a read framebuffer, copies it
 * across and detaches it; ResizeBuffers puts a new texture in its place once nothing else holds
 * the old one. They share the stored description: CreateBuffer replaces its zero sizes with real
 * ones, and Present relies on those for the source rectangle.
 */
#include "Platform/Graphics/SwapChain.h"

#include "Platform/Graphics/ScissorSuspension.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

namespace Platform
{
	namespace
	{
		constexpr UINT ourMaxSyncInterval = 4;
		constexpr UINT ourMaxBufferCount = 16;

		bool IsBufferFormat(DXGI_FORMAT aFormat)
		{
			return aFormat == DXGI_FORMAT_R8G8B8A8_UNORM || aFormat == DXGI_FORMAT_R8G8B8A8_UNORM_SRGB ||
				aFormat == DXGI_FORMAT_B8G8R8A8_UNORM || aFormat == DXGI_FORMAT_B8G8R8A8_UNORM_SRGB;
		}
	}

	HRESULT SwapChain::Create(Device& aDevice, std::shared_ptr<GlContext> aGlContext, const DXGI_SWAP_CHAIN_DESC& aDescription,
		SwapChain** aSwapChain)
	{
		if (!IsBufferFormat(aDescription.BufferDesc.Format) || aDescription.BufferCount == 0 ||
			aDescription.BufferCount > ourMaxBufferCount)
		{
			return E_INVALIDARG;
		}
		if (aDescription.SampleDesc.Count != 1 || aDescription.SampleDesc.Quality != 0)
		{
			std::fprintf(stderr, "Cannot create the swap chain: sample count %u is not supported on this platform.\n",
				aDescription.SampleDesc.Count);
			return E_NOTIMPL;
		}
		Microsoft::WRL::ComPtr<SwapChain> swapChain;
		// Attach adds no reference, so an early return below destroys the chain, and Detach passes
		// that same reference on to the caller.
		swapChain.Attach(new SwapChain(aDevice, std::move(aGlContext), aDescription));
		if (const HRESULT result = swapChain->CreateBuffer(); FAILED(result))
		{
			return result;
		}
		*aSwapChain = swapChain.Detach();
		return S_OK;
	}

	SwapChain::SwapChain(Device& aDevice, std::shared_ptr<GlContext> aGlContext, const DXGI_SWAP_CHAIN_DESC& aDescription)
		: myDevice(&aDevice)
		, myGlContext(std::move(aGlContext))
		, myDescription(aDescription)
		, myReadFramebuffer(MakeGlName(myGlContext->GetWorkQueue(), &DeleteGlFramebuffer))
	{
		// Called directly rather than posted to the work queue, which is why construction needs a
		// current context.
		glCreateFramebuffers(1, &myReadFramebuffer->value);
		glNamedFramebufferReadBuffer(myReadFramebuffer->value, GL_COLOR_ATTACHMENT0);
	}

	HRESULT SwapChain::Present(UINT aSyncInterval, UINT /*aFlags*/)
	{
		if (aSyncInterval > ourMaxSyncInterval)
		{
			return DXGI_ERROR_INVALID_CALL;
		}
		myGlContext->Enter();
		SDL_Window* const window = myGlContext->GetWindow();
		// Intervals 1 to 4 all become 1, so a request for 3 still waits for one refresh. The
		// stored interval starts at -1, which matches neither result, so the first present always
		// sets it.
		const int swapInterval = aSyncInterval > 0 ? 1 : 0;
		if (swapInterval != mySwapInterval)
		{
			SDL_GL_SetSwapInterval(swapInterval);
			mySwapInterval = swapInterval;
		}

		const GLuint framebuffer = myReadFramebuffer->value;
		// Attached afresh at each present, since ResizeBuffers may have replaced the texture in
		// between.
		glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, myBuffer->GetGlTexture()->value, 0);
		const GLint width = static_cast<GLint>(myDescription.BufferDesc.Width);
		const GLint height = static_cast<GLint>(myDescription.BufferDesc.Height);
		int windowWidth = 0;
		int windowHeight = 0;
		// The drawable size is in pixels and is asked for each time, so a resized window is filled
		// even if the buffer kept its old size.
		SDL_GL_GetDrawableSize(window, &windowWidth, &windowHeight);
		{
			// The buffer's bytes are already sRGB-encoded: copied as they are, not decoded and re-encoded.
			// Its first row is the top of the picture and the window's the bottom: the one place rows
			// turn over (see ApplyDirect3DConventions).
			const ScissorSuspension scissor;
			glDisable(GL_FRAMEBUFFER_SRGB);
			// The destination's vertical edges are swapped to turn the rows over. A 1280 by 720
			// buffer in a 1920 by 1080 window has its first row land at the top edge, y = 1080,
			// and is scaled with linear filtering; equal sizes need no blending of texels and use
			// nearest.
			glBlitNamedFramebuffer(framebuffer, 0, 0, 0, width, height, 0, windowHeight, windowWidth, 0, GL_COLOR_BUFFER_BIT,
				width == windowWidth && height == windowHeight ? GL_NEAREST : GL_LINEAR);
			glEnable(GL_FRAMEBUFFER_SRGB);
		}
		// A texture attached to an unbound framebuffer keeps its storage even after deletion, so
		// detaching it lets a later resize free the memory.
		glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, 0, 0);
		SDL_GL_SwapWindow(window);
		return S_OK;
	}

	HRESULT SwapChain::GetBuffer(UINT aBuffer, REFIID anInterfaceId, void** aSurface)
	{
		if (aSurface == nullptr)
		{
			return E_INVALIDARG;
		}
		*aSurface = nullptr;
		// Only buffer 0 can be fetched, whatever BufferCount says. The output is already null by
		// now, so a failed call leaves no stale pointer.
		if (aBuffer != 0)
		{
			return DXGI_ERROR_INVALID_CALL;
		}
		return myBuffer->QueryInterface(anInterfaceId, aSurface);
	}

	HRESULT SwapChain::ResizeBuffers(UINT aBufferCount, UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat, UINT /*aFlags*/)
	{
		myGlContext->Enter();
		if ((aFormat != DXGI_FORMAT_UNKNOWN && !IsBufferFormat(aFormat)) || aBufferCount > ourMaxBufferCount)
		{
			return DXGI_ERROR_INVALID_CALL;
		}
		// AddRef and Release are paired only to read the count. A result of 1 means that myBuffer
		// is the sole holder; a caller's pointer or a view of the buffer raises it, and must be
		// released before resizing.
		myBuffer->AddRef();
		if (myBuffer->Release() > 1)
		{
			return DXGI_ERROR_INVALID_CALL;
		}
		// CreateBuffer reads the stored description, so the new values go in first and the old
		// ones are kept for a failure. The old texture survives a failure too, as myBuffer is
		// replaced only on success.
		const DXGI_SWAP_CHAIN_DESC previous = myDescription;
		myDescription.BufferCount = aBufferCount != 0 ? aBufferCount : previous.BufferCount;
		myDescription.BufferDesc.Format = aFormat != DXGI_FORMAT_UNKNOWN ? aFormat : previous.BufferDesc.Format;
		myDescription.BufferDesc.Width = aWidth;
		myDescription.BufferDesc.Height = aHeight;
		if (const HRESULT result = CreateBuffer(); FAILED(result))
		{
			myDescription = previous;
			return result;
		}
		return S_OK;
	}

	HRESULT SwapChain::GetDesc(DXGI_SWAP_CHAIN_DESC* aDescription)
	{
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		*aDescription = myDescription;
		return S_OK;
	}

	HRESULT SwapChain::CreateBuffer()
	{
		int windowWidth = 0;
		int windowHeight = 0;
		SDL_GL_GetDrawableSize(myGlContext->GetWindow(), &windowWidth, &windowHeight);
		DXGI_MODE_DESC& mode = myDescription.BufferDesc;
		// The mode is a reference into the stored description, so the sizes chosen here are what
		// GetDesc reports. The minimum of 1 covers a window with no drawable area, since a
		// zero-sized texture would be refused.
		mode.Width = mode.Width != 0 ? mode.Width : static_cast<UINT>(std::max(windowWidth, 1));
		mode.Height = mode.Height != 0 ? mode.Height : static_cast<UINT>(std::max(windowHeight, 1));
		const UINT bindFlags =
			D3D11_BIND_RENDER_TARGET | ((myDescription.BufferUsage & DXGI_USAGE_SHADER_INPUT) != 0 ? D3D11_BIND_SHADER_RESOURCE : 0);
		const D3D11_TEXTURE2D_DESC description{
			mode.Width, mode.Height, 1, 1, mode.Format, {1, 0}, D3D11_USAGE_DEFAULT, bindFlags, 0, 0};
		Microsoft::WRL::ComPtr<ID3D11Texture2D> buffer;
		if (const HRESULT result = myDevice->CreateTexture2D(&description, nullptr, buffer.GetAddressOf()); FAILED(result))
		{
			return result;
		}
		// The cast is unchecked and holds only as long as the device makes its 2D textures from
		// this class.
		myBuffer = static_cast<Texture2D*>(buffer.Get());
		return S_OK;
	}
}
