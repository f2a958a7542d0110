/*
 * Makes a shader-readable texture from a font atlas: the lower mip levels are computed on the CPU,
 * and all levels go to Direct3D as initial data when the texture is created.
 */
#include "Engine/brin/text/AtlasTexture.h"

#include "Engine/brin/text/MipChain.h"

namespace Vesk
{
	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateAtlasView(ID3D11Device* aDevice,
		const std::vector<AtlasPixel>& aPixels, uint32_t aWidth, uint32_t aHeight)
	{
		if (aDevice == nullptr)
		{
			return nullptr;
		}
		const std::vector<MipLevel> lowerLevels = BuildMipLevels(aPixels, aWidth, aHeight);
		// These entries only point at pixels held by aPixels and lowerLevels, so both must live
		// until CreateTexture2D returns. Level 0 goes first, each with its row length in bytes.
		std::vector<D3D11_SUBRESOURCE_DATA> levels;
		levels.push_back({ aPixels.data(), aWidth * static_cast<UINT>(sizeof(AtlasPixel)), 0 });
		for (const MipLevel& level : lowerLevels)
		{
			levels.push_back({ level.myPixels.data(), level.myWidth * static_cast<UINT>(sizeof(AtlasPixel)), 0 });
		}

		D3D11_TEXTURE2D_DESC description{};
		description.Width = aWidth;
		description.Height = aHeight;
		description.MipLevels = static_cast<UINT>(levels.size());
		description.ArraySize = 1;
		description.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
		description.SampleDesc.Count = 1;
		description.Usage = D3D11_USAGE_DEFAULT;
		description.BindFlags = D3D11_BIND_SHADER_RESOURCE;
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		if (FAILED(aDevice->CreateTexture2D(&description, levels.data(), texture.GetAddressOf())))
		{
			return nullptr;
		}
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view;
		if (FAILED(aDevice->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf())))
		{
			return nullptr;
		}
		// The view holds its own reference to the texture, so the local one may go.
		return view;
	}
}
