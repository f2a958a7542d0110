#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <string>

namespace Vesk
{
	// A texture view read from a file, or why there is none.
	struct LoadedTexture
	{
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myView;
		std::string myError;
		bool myIsOpaque = true;
	};

	// One mip level or more, default usage, bound as a shader resource.
	D3D11_TEXTURE2D_DESC DescribeTexture(uint32_t aWidth, uint32_t aHeight, uint32_t aMipLevels, DXGI_FORMAT aFormat);
	// A 2D texture with its initial texels and a view of it, on the engine's device; null when the
	// device refuses it.
	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateTextureView(const D3D11_TEXTURE2D_DESC& aDescription,
		const D3D11_SUBRESOURCE_DATA* someLevels);

	// A DDS file with every mip level it holds. Any thread.
	LoadedTexture LoadDdsTexture(const std::wstring& aPath, bool aForceSrgb);
	// A PNG, JPEG, BMP or GIF file, with a full chain of mip levels generated from it. Needs the
	// immediate context, so the render thread only.
	LoadedTexture LoadImageTexture(const std::wstring& aPath, bool aForceSrgb);
}
