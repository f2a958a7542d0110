/*
 * Creates a depth texture that can be both rendered into and sampled, and clears it or binds it as
 * the only target. Everything goes through the static device and context of DX11, so the device
 * has to exist before Create is called. Create picks the formats, makes the texture and then one
 * view for each use, and returns them with a matching viewport.
 */
#include "Engine/brin/graphics/DepthBuffer.h"

#include "Engine/brin/graphics/DX11.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	namespace
	{
		// The texture's format and the formats it is written and read through.
		struct DepthFormats
		{
			DXGI_FORMAT texture;
			DXGI_FORMAT depthView;
			DXGI_FORMAT shaderView;
		};

		DepthFormats FormatsFor(DepthBuffer::Precision aPrecision)
		{
			if (aPrecision == DepthBuffer::Precision::Unorm16)
			{
				// Typeless storage lets the same bits be seen as depth when written and as a
				// single red channel when sampled. A texture created directly in the depth format
				// could not have a shader view.
				return { DXGI_FORMAT_R16_TYPELESS, DXGI_FORMAT_D16_UNORM, DXGI_FORMAT_R16_UNORM };
			}
			return { DXGI_FORMAT_R32_TYPELESS, DXGI_FORMAT_D32_FLOAT, DXGI_FORMAT_R32_FLOAT };
		}
	}

	DepthBuffer DepthBuffer::Create(uint32_t aWidth, uint32_t aHeight, Precision aPrecision)
	{
		const DepthFormats formats = FormatsFor(aPrecision);
		DepthBuffer buffer;
		D3D11_TEXTURE2D_DESC textureDescription{};
		textureDescription.Width = aWidth;
		textureDescription.Height = aHeight;
		textureDescription.MipLevels = 1;
		textureDescription.ArraySize = 1;
		textureDescription.Format = formats.texture;
		textureDescription.SampleDesc = { 1, 0 };
		textureDescription.Usage = D3D11_USAGE_DEFAULT;
		textureDescription.BindFlags = D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE;
		// This reference ends with the function; the two views hold their own and keep the texture
		// alive.
		Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
		HRESULT result = DX11::Device->CreateTexture2D(&textureDescription, nullptr, texture.GetAddressOf());
		CU_ASSERT(SUCCEEDED(result));

		D3D11_DEPTH_STENCIL_VIEW_DESC depthDescription{};
		depthDescription.Format = formats.depthView;
		depthDescription.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
		depthDescription.Texture2D.MipSlice = 0;
		result = DX11::Device->CreateDepthStencilView(texture.Get(), &depthDescription, buffer.myDepthStencilView.GetAddressOf());
		CU_ASSERT(SUCCEEDED(result));

		D3D11_SHADER_RESOURCE_VIEW_DESC resourceDescription{};
		resourceDescription.Format = formats.shaderView;
		resourceDescription.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
		resourceDescription.Texture2D.MostDetailedMip = 0;
		resourceDescription.Texture2D.MipLevels = 1;
		result = DX11::Device->CreateShaderResourceView(texture.Get(), &resourceDescription, buffer.myShaderResourceView.GetAddressOf());
		CU_ASSERT(SUCCEEDED(result));

		// Covers the whole texture with the full depth range, so a 2048 by 1024 buffer gets a
		// viewport of that size from the origin.
		buffer.myViewport = D3D11_VIEWPORT{ 0.0f, 0.0f, static_cast<float>(aWidth), static_cast<float>(aHeight), 0.0f, 1.0f };
		return buffer;
	}

	void DepthBuffer::Clear(float aDepth, uint8_t aStencil)
	{
		// Neither precision has stencil bits, so the stencil value has nothing to act on.
		DX11::Context->ClearDepthStencilView(myDepthStencilView.Get(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, aDepth, aStencil);
	}

	void DepthBuffer::SetAsActiveTarget()
	{
		// With no colour target bound, draws write depth alone. Binding a target leaves the
		// viewport as it was, so the matching one has to be set with it.
		DX11::Context->OMSetRenderTargets(0, nullptr, myDepthStencilView.Get());
		DX11::Context->RSSetViewports(1, &myViewport);
	}
}
