/*
 * Loads the shared full-screen vertex shader and one pixel shader, then draws three vertices with
 * them. Init must succeed before Render, and the caller binds target, viewport and inputs first.
 */
#include "Engine/brin/graphics/FullscreenEffect.h"

#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/ShaderLoading.h"

namespace Vesk
{
	FullscreenEffect::~FullscreenEffect() = default;

	bool FullscreenEffect::Init(const std::string& aPixelShaderPath)
	{
		std::string byteCode;
		// The byte code is needed only to build an input layout, which this pass does without.
		if (!CreateVertexShaderFromFile("Shaders/PostprocessVS.cso", myVertexShader.ReleaseAndGetAddressOf(), byteCode))
		{
			return false;
		}
		return CreatePixelShaderFromFile(aPixelShaderPath.c_str(), myPixelShader.ReleaseAndGetAddressOf());
	}

	void FullscreenEffect::Render()
	{
		ID3D11DeviceContext* context = DX11::Context;
		context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
		// The vertex shader makes the corners itself, so no layout, vertex buffer or index buffer
		// is needed.
		context->IASetInputLayout(nullptr);
		context->IASetVertexBuffers(0, 0, nullptr, nullptr, nullptr);
		context->IASetIndexBuffer(nullptr, DXGI_FORMAT_UNKNOWN, 0);
		context->VSSetShader(myVertexShader.Get(), nullptr, 0);
		context->GSSetShader(nullptr, nullptr, 0);
		context->PSSetShader(myPixelShader.Get(), nullptr, 0);
		++DX11::ourDrawCallCount;
		context->Draw(3, 0);
	}
}
