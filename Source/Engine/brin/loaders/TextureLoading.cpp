/*
 * Turns files into Direct3D 11 shader resource views: a platform reader decodes the file on the
 * CPU, then the engine's device makes the texture and its view. A DDS file brings its own mip
 * levels, so its texture is created complete in one call. Other images bring a top level that is
 * uploaded afterwards, and the immediate context generates the rest. Failure travels as a null
 * view with a text, either the reader's or one naming what the device refused.
 */
#include "Engine/brin/loaders/TextureLoading.h"

#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Platform/Image/DdsReader.h"
#include "Platform/Image/ImageReader.h"

#include <vector>

namespace Vesk
{
	namespace
	{
		LoadedTexture Refused(const char* aWhat)
		{
			return { nullptr, std::string("the device refused the ") + aWhat };
		}
	}

	D3D11_TEXTURE2D_DESC DescribeTexture(uint32_t aWidth, uint32_t aHeight, uint32_t aMipLevels, DXGI_FORMAT aFormat)
	{
		D3D11_TEXTURE2D_DESC description{};
		description.Width = aWidth;
		description.Height = aHeight;
		description.MipLevels = aMipLevels;
		description.ArraySize = 1;
		description.Format = aFormat;
		description.SampleDesc = { 1, 0 };
		description.Usage = D3D11_USAGE_DEFAULT;
		description.BindFlags = D3D11_BIND_SHADER_RESOURCE;
		return description;
	}

	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateTextureView(const D3D11_TEXTURE2D_DESC& aDescription,
		const D3D11_SUBRESOURCE_DATA* someLevels)
	{
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view;
		// The view is attempted only once the texture exists. It holds its own reference to the
		// texture, so the local pointer may let go on return.
		if (FAILED(DX11::Device->CreateTexture2D(&aDescription, someLevels, texture.GetAddressOf())) ||
			FAILED(DX11::Device->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf())))
		{
			return nullptr;
		}
		return view;
	}

	LoadedTexture LoadDdsTexture(const std::wstring& aPath, bool aForceSrgb)
	{
		const Platform::ImageResult result = Platform::ReadDds(WideToNarrow(aPath), aForceSrgb);
		if (!result.image)
		{
			return { nullptr, result.error };
		}
		const Platform::DecodedImage& image = *result.image;
		std::vector<D3D11_SUBRESOURCE_DATA> levels;
		for (const Platform::MipLevel& level : image.mips)
		{
			// These entries point into the decoded image's bytes, so result has to stay alive
			// until the texture is created.
			levels.push_back({ level.bytes.data(), level.rowPitch, 0 });
		}
		// The device reads one entry per mip level, so the level count comes from the array
		// itself.
		const D3D11_TEXTURE2D_DESC description =
			DescribeTexture(image.width, image.height, static_cast<uint32_t>(levels.size()), image.format);
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view = CreateTextureView(description, levels.data());
		return view ? LoadedTexture{ view, {}, image.IsOpaque() } : Refused("DDS texture");
	}

	LoadedTexture LoadImageTexture(const std::wstring& aPath, bool aForceSrgb)
	{
		const Platform::ImageResult result = Platform::ReadImage(WideToNarrow(aPath), aForceSrgb);
		if (!result.image)
		{
			return { nullptr, result.error };
		}
		const Platform::DecodedImage& image = *result.image;
		const Platform::MipLevel& top = image.mips.front();
		// Zero levels asks for the full chain down to 1x1; a 256x64 image gets 9 levels.
		D3D11_TEXTURE2D_DESC description = DescribeTexture(image.width, image.height, 0, image.format);
		// GenerateMips needs both bind flags as well as the misc flag below, because the device
		// renders the smaller levels.
		description.BindFlags = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET;
		description.MiscFlags = D3D11_RESOURCE_MISC_GENERATE_MIPS;
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view;
		if (FAILED(DX11::Device->CreateTexture2D(&description, nullptr, texture.GetAddressOf())) ||
			FAILED(DX11::Device->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf())))
		{
			return Refused("image texture");
		}
		// The far edges of a box are exclusive, so a back of 1 covers the single depth slice.
		const D3D11_BOX box{ 0, 0, 0, top.width, top.height, 1 };
		DX11::Context->UpdateSubresource(texture.Get(), 0, &box, top.bytes.data(), top.rowPitch, 0);
		// Must follow the upload, since the smaller levels are computed from level 0.
		DX11::Context->GenerateMips(view.Get());
		return { view, {}, image.IsOpaque() };
	}
}
