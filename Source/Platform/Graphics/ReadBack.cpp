/*
 * Copies a texture's texels from the GPU into memory. Both entry points cast the interfaces they
 * are given to this platform's classes and share Read; a null or foreign object fails the cast and
 * gives empty pixels.
 */
#include "Platform/Graphics/ReadBack.h"

#include "Platform/Graphics/DeviceContext.h"
#include "Platform/Graphics/SwapChain.h"
#include "Platform/Graphics/Texture2D.h"

#include <epoxy/gl.h>

namespace Platform
{
	namespace
	{
		constexpr std::size_t ourBytesPerPixel = 4;

		Pixels Read(GlContext& aGlContext, const Texture2D& aTexture)
		{
			const unsigned storage = aTexture.GetStorage();
			if (storage != GL_RGBA8 && storage != GL_SRGB8_ALPHA8)
			{
				return {};
			}
			aGlContext.Enter();
			const D3D11_TEXTURE2D_DESC& description = aTexture.GetDescription();
			// Width is widened first so that the product is computed in std::size_t. Four-byte
			// pixels also leave no row padding under GL's default pack alignment of 4, so this
			// size is exact.
			Pixels pixels{description.Width, description.Height,
				std::vector<std::uint8_t>(std::size_t{description.Width} * description.Height * ourBytesPerPixel)};
			glGetTextureImage(aTexture.GetGlTexture()->value, 0, GL_RGBA, GL_UNSIGNED_BYTE,
				static_cast<GLsizei>(pixels.rgba.size()), pixels.rgba.data());
			return pixels;
		}
	}

	Pixels ReadPixels(ID3D11DeviceContext* aContext, ID3D11Texture2D* aTexture)
	{
		DeviceContext* const context = dynamic_cast<DeviceContext*>(aContext);
		const Texture2D* const texture = dynamic_cast<const Texture2D*>(aTexture);
		return context != nullptr && texture != nullptr ? Read(context->GetGlContext(), *texture) : Pixels{};
	}

	Pixels ReadBackBuffer(IDXGISwapChain* aSwapChain)
	{
		SwapChain* const swapChain = dynamic_cast<SwapChain*>(aSwapChain);
		return swapChain != nullptr ? Read(swapChain->GetGlContext(), swapChain->GetBufferTexture()) : Pixels{};
	}
}
