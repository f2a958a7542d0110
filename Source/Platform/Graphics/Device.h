/*
 * Declares a Direct3D 11 device on top of OpenGL, which makes resources, views, shaders and states
 * and owns the immediate context they are used with. Two private templates carry the steps shared
 * by the state and shader creations. The GL context is shared with the immediate context, so both
 * post to the same work queue. For states and shaders, a null output pointer asks for the argument
 * checks alone.
 */
#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/DeviceContext.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Graphics/GlProgramCache.h"

#include <memory>

namespace Platform
{
	// The device: its creation calls may come from any thread. They check the description, return
	// the object at once and post its GL work for the render thread.
	class Device final : public ComObject<ID3D11Device>
	{
	public:
		// On the render thread, with the GL context current.
		Device(std::shared_ptr<GlContext> aGlContext, D3D_FEATURE_LEVEL aFeatureLevel);

		HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
			ID3D11Texture2D** aTexture) override;
		HRESULT CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
			ID3D11ShaderResourceView** aView) override;
		HRESULT CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
			ID3D11RenderTargetView** aView) override;
		HRESULT CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
			ID3D11DepthStencilView** aView) override;
		HRESULT CreateBuffer(const D3D11_BUFFER_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
			ID3D11Buffer** aBuffer) override;
		HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT anElementCount, const void* aShaderBytecode,
			SIZE_T aBytecodeLength, ID3D11InputLayout** anInputLayout) override;
		// aClassLinkage must be null and the length above zero, or the call returns E_INVALIDARG.
		// Off the render thread, S_OK does not yet mean that the shader compiled.
		HRESULT CreateVertexShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
			ID3D11VertexShader** aVertexShader) override;
		HRESULT CreatePixelShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
			ID3D11PixelShader** aPixelShader) override;
		HRESULT CreateBlendState(const D3D11_BLEND_DESC* aDescription, ID3D11BlendState** aState) override;
		HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* aDescription, ID3D11DepthStencilState** aState) override;
		HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* aDescription, ID3D11RasterizerState** aState) override;
		HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* aDescription, ID3D11SamplerState** aState) override;
		void GetImmediateContext(ID3D11DeviceContext** aContext) override;
		D3D_FEATURE_LEVEL GetFeatureLevel() override;

	private:
		// Returns E_INVALIDARG for a null description, aCheck's own code for a bad one and S_FALSE
		// for a good one with a null aState. Otherwise it builds a State from the description and
		// anArguments.
		template <typename State, typename Interface, typename Description, typename... Arguments>
		HRESULT CreateState(const Description* aDescription, HRESULT (*aCheck)(const Description&), Interface** aState,
			const Arguments&... anArguments);
		// Compiles at once on the render thread, so that a shader that does not compile is refused.
		template <typename ShaderType, typename Interface>
		HRESULT CreateShader(ShaderStage aStage, const void* aShaderBytecode, SIZE_T aBytecodeLength,
			ID3D11ClassLinkage* aClassLinkage, Interface** aShader);

		// Declared first, so it is initialised before the other members and destroyed after them.
		std::shared_ptr<GlContext> myGlContext;
		Microsoft::WRL::ComPtr<DeviceContext> myImmediateContext;
		GlProgramCache myPrograms;
		// Only reported back by GetFeatureLevel; the creation calls do not consult it.
		D3D_FEATURE_LEVEL myFeatureLevel;
	};
}
