/*
 * Keeps an off-screen texture that the scene is drawn into, and draws it to the back buffer
 * through a pixel shader that receives the block size and render size. Init makes the constant
 * buffer, the texture with its views and viewport, and last the base class's shaders. In a frame,
 * the picture goes into GetRenderTargetView first, and Render then reads it.
 */
#include "Engine/brin/graphics/FullscreenPixelateEffect.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"

namespace Vesk
{
	namespace
	{
		// The last of the 14 constant buffer slots in Direct3D 11, clear of b0 to b5, which the
		// state stack and the model shader use.
		constexpr UINT ourConstantSlot = 13;
	}

	bool FullscreenPixelateEffect::Init(const std::string& aPixelShaderPath)
	{
		myConstantBuffer = CreateDynamicBuffer(sizeof(ConstantData), D3D11_BIND_CONSTANT_BUFFER);
		if (!myConstantBuffer)
		{
			return false;
		}
		Microsoft::WRL::ComPtr<ID3D11Texture2D> backBuffer;
		if (DX11::SwapChain == nullptr || FAILED(DX11::SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(backBuffer.GetAddressOf()))))
		{
			return false;
		}
		D3D11_TEXTURE2D_DESC description{};
		backBuffer->GetDesc(&description);
		// The description is all that is needed; a reference kept to the back buffer would make
		// resizing the swap chain fail.
		backBuffer.Reset();

		// Width, height and format stay as read from the back buffer; the rest is set for a plain
		// texture that can be both drawn into and sampled.
		description.MipLevels = 1;
		description.ArraySize = 1;
		description.SampleDesc = { 1, 0 };
		description.Usage = D3D11_USAGE_DEFAULT;
		description.BindFlags = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET | D3D11_BIND_UNORDERED_ACCESS;
		description.CPUAccessFlags = 0;
		description.MiscFlags = 0;
		if (FAILED(DX11::Device->CreateTexture2D(&description, nullptr, myTexture.ReleaseAndGetAddressOf())) ||
			FAILED(DX11::Device->CreateShaderResourceView(myTexture.Get(), nullptr, myShaderResourceView.ReleaseAndGetAddressOf())) ||
			FAILED(DX11::Device->CreateRenderTargetView(myTexture.Get(), nullptr, myRenderTargetView.ReleaseAndGetAddressOf())))
		{
			return false;
		}
		myViewport = std::make_unique<D3D11_VIEWPORT>(
			D3D11_VIEWPORT{ 0.0f, 0.0f, static_cast<float>(description.Width), static_cast<float>(description.Height), 0.0f, 1.0f });
		return FullscreenEffect::Init(aPixelShaderPath);
	}

	void FullscreenPixelateEffect::Render()
	{
		// Making the back buffer the target first also takes the effect's own texture off the
		// output, since a texture cannot be target and shader input at once.
		DX11::BackBuffer->SetAsActiveTarget(nullptr);
		const PixelSize& renderSize = Engine::GetInstance()->GetRenderSize();
		myConstantData.myPixelSize = myPixelSize;
		myConstantData.myRenderWidth = renderSize.width;
		myConstantData.myRenderHeight = renderSize.height;
		if (!WriteDynamicBuffer(myConstantBuffer.Get(), myConstantData))
		{
			return;
		}
		ID3D11DeviceContext* context = DX11::Context;
		ID3D11Buffer* const buffer = myConstantBuffer.Get();
		context->PSSetConstantBuffers(ourConstantSlot, 1, &buffer);
		ID3D11ShaderResourceView* const view = myShaderResourceView.Get();
		context->PSSetShaderResources(0, 1, &view);
		FullscreenEffect::Render();
	}
}
