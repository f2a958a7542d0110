/*
 * Loads a vertex and a pixel shader with their input layout, and binds them ahead of a draw.
 * CreateShaders sets myIsLoaded only as its last step, and PrepareRender binds nothing until then.
 * Derived classes supply their own Init and CreateInputLayout; the base versions return false,
 * which for the layout means that the default one is tried.
 */
#include "Engine/brin/graphics/Shader.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/InputLayouts.h"
#include "Engine/brin/graphics/ShaderLoading.h"
#include "Engine/brin/settings/AssetPaths.h"

namespace Vesk
{
	Shader::Shader(Engine* anEngine)
		: myGraphicsEngine(anEngine != nullptr ? anEngine->GetGraphicsEngine() : nullptr)
		, myEngine(anEngine)
	{
	}

	Shader::~Shader() = default;

	bool Shader::Init()
	{
		return false;
	}

	bool Shader::CreateInputLayout(const std::string&)
	{
		return false;
	}

	bool Shader::CreateShaders(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath,
		const LayoutCallback& aLayoutCallback)
	{
		// Cleared first, so a reload that fails halfway counts as unloaded even though some of the
		// shader objects may already be replaced.
		myIsLoaded = false;
		myVertexShaderPath = aVertexShaderPath;
		myPixelShaderPath = aPixelShaderPath;

		std::string byteCode;
		if (!CreateVertexShaderFromFile(WideToNarrow(aVertexShaderPath).c_str(), myVertexShader.ReleaseAndGetAddressOf(), byteCode))
		{
			return false;
		}
		const std::string pixelShaderPath = WideToNarrow(aPixelShaderPath);
		if (!CreatePixelShaderFromFile(pixelShaderPath.c_str(), myPixelShader.ReleaseAndGetAddressOf()))
		{
			return false;
		}
		myPixelShaderWithoutPointLights.Reset();
		// The result is ignored because this variant is optional: the pointer was reset just
		// before, and while it is null PrepareRender binds the full pixel shader.
		CreatePixelShaderWithoutPointLights(pixelShaderPath.c_str(), myPixelShaderWithoutPointLights.ReleaseAndGetAddressOf());

		myInputLayout.Reset();
		// A callback replaces both CreateInputLayout and the default layout. It returns nothing,
		// so loading goes on whatever it made.
		if (aLayoutCallback)
		{
			aLayoutCallback(byteCode);
		}
		else if (!CreateInputLayout(byteCode) &&
			!CreateLayout(DefaultInputLayout.data(), static_cast<UINT>(DefaultInputLayout.size()), byteCode))
		{
			return false;
		}
		myIsLoaded = true;
		return true;
	}

	bool Shader::PrepareRender(bool aBindPixelShader)
	{
		if (!myVertexShader || !myPixelShader || !myIsLoaded || myEngine == nullptr || myGraphicsEngine == nullptr)
		{
			return false;
		}
		ID3D11DeviceContext* context = DX11::Context;
		context->VSSetShader(myVertexShader.Get(), nullptr, 0);
		GraphicsStateStack& state = myGraphicsEngine->GetGraphicsStateStack();
		const bool withoutPointLights = myPixelShaderWithoutPointLights && state.GetState().myPointLightCount <= 0;
		ID3D11PixelShader* const pixelShader = withoutPointLights ? myPixelShaderWithoutPointLights.Get() : myPixelShader.Get();
		context->PSSetShader(aBindPixelShader ? pixelShader : nullptr, nullptr, 0);
		context->IASetInputLayout(myInputLayout.Get());
		context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
		state.ApplyState(false);
		return true;
	}

	bool Shader::CreateLayout(const D3D11_INPUT_ELEMENT_DESC* someElements, UINT anElementCount, const std::string& aByteCode)
	{
		return SUCCEEDED(DX11::Device->CreateInputLayout(someElements, anElementCount, aByteCode.data(), aByteCode.size(),
			myInputLayout.ReleaseAndGetAddressOf()));
	}
}
