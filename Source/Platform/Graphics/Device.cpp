#include "Platform/Graphics/Device.h"

#include "Platform/Graphics/Texture2D.h"
#include "Platform/Graphics/ViewFactory.h"

namespace Platform
{
	Device::Device(std::shared_ptr<GlContext> aGlContext, D3D_FEATURE_LEVEL aFeatureLevel)
		: myGlContext(std::move(aGlContext))
		, myFeatureLevel(aFeatureLevel)
	{
		myImmediateContext.Attach(new DeviceContext(myGlContext));
	}

	HRESULT Device::CreateTexture2D(const D3D11_TEXTURE2D_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		ID3D11Texture2D** aTexture)
	{
		if (aTexture != nullptr)
		{
			*aTexture = nullptr;
		}
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		Texture2D* texture = nullptr;
		const HRESULT result =
			Texture2D::Create(*aDescription, anInitialData, myGlContext->GetWorkQueue(), aTexture != nullptr ? &texture : nullptr);
		if (aTexture != nullptr)
		{
			*aTexture = texture;
		}
		return result;
	}

	HRESULT Device::CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
		ID3D11ShaderResourceView** aView)
	{
		if (aView != nullptr)
		{
			*aView = nullptr;
		}
		return Platform::CreateShaderResourceView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
		ID3D11RenderTargetView** aView)
	{
		if (aView != nullptr)
		{
			*aView = nullptr;
		}
		return Platform::CreateRenderTargetView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
		ID3D11DepthStencilView** aView)
	{
		if (aView != nullptr)
		{
			*aView = nullptr;
		}
		return Platform::CreateDepthStencilView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateBuffer(const D3D11_BUFFER_DESC*, const D3D11_SUBRESOURCE_DATA*, ID3D11Buffer**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC*, UINT, const void*, SIZE_T, ID3D11InputLayout**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateVertexShader(const void*, SIZE_T, ID3D11ClassLinkage*, ID3D11VertexShader**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreatePixelShader(const void*, SIZE_T, ID3D11ClassLinkage*, ID3D11PixelShader**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateBlendState(const D3D11_BLEND_DESC*, ID3D11BlendState**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC*, ID3D11DepthStencilState**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateRasterizerState(const D3D11_RASTERIZER_DESC*, ID3D11RasterizerState**)
	{
		return E_NOTIMPL;
	}

	HRESULT Device::CreateSamplerState(const D3D11_SAMPLER_DESC*, ID3D11SamplerState**)
	{
		return E_NOTIMPL;
	}

	void Device::GetImmediateContext(ID3D11DeviceContext** aContext)
	{
		myImmediateContext->AddRef();
		*aContext = myImmediateContext.Get();
	}

	D3D_FEATURE_LEVEL Device::GetFeatureLevel()
	{
		return myFeatureLevel;
	}
}
