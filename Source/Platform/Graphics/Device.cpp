/*
 * Turns Direct3D 11 creation calls into objects that run on OpenGL. Textures, buffers and input
 * layouts go through Hand, the four state objects through CreateState and both shader kinds
 * through CreateShader, while views go to free functions of the same name. The output pointer is
 * set to null before the arguments are checked, so a refused call leaves null there. Work for GL
 * is passed along with the GL context's queue, which lets creation start away from the render
 * thread.
 */
#include "Platform/Graphics/Device.h"

#include "Platform/Graphics/Buffer.h"
#include "Platform/Graphics/InputLayout.h"
#include "Platform/Graphics/SamplerState.h"
#include "Platform/Graphics/Shader.h"
#include "Platform/Graphics/StateObject.h"
#include "Platform/Graphics/StateValidation.h"
#include "Platform/Graphics/Texture2D.h"
#include "Platform/Graphics/ViewFactory.h"

#include <string>

namespace Platform
{
	namespace
	{
		template <typename T>
		void ClearOutput(T** anOutput)
		{
			if (anOutput != nullptr)
			{
				*anOutput = nullptr;
			}
		}

		// Runs a creation that only checks when given no output, and hands its object to the caller.
		template <typename Implementation, typename Interface, typename Creation>
		HRESULT Hand(Interface** anOutput, Creation aCreation)
		{
			// Create wants a pointer to the implementation type, so the object lands in a local
			// before it is converted to the interface. It starts as null, which is what the caller
			// gets if the creation fails without writing.
			Implementation* object = nullptr;
			// Null is passed on as null; with &object the creation would build something that
			// nobody receives.
			const HRESULT result = aCreation(anOutput != nullptr ? &object : nullptr);
			if (anOutput != nullptr)
			{
				*anOutput = object;
			}
			return result;
		}
	}

	Device::Device(std::shared_ptr<GlContext> aGlContext, D3D_FEATURE_LEVEL aFeatureLevel)
		: myGlContext(std::move(aGlContext))
		, myFeatureLevel(aFeatureLevel)
	{
		// Uses the member, since aGlContext has been moved from by now. Attach takes over the
		// pointer without adding a reference, where an assignment would add one.
		myImmediateContext.Attach(new DeviceContext(myGlContext));
	}

	HRESULT Device::CreateTexture2D(const D3D11_TEXTURE2D_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		ID3D11Texture2D** aTexture)
	{
		ClearOutput(aTexture);
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		return Hand<Texture2D>(aTexture, [&](Texture2D** anOutput)
			{ return Texture2D::Create(*aDescription, anInitialData, myGlContext->GetWorkQueue(), anOutput); });
	}

	HRESULT Device::CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
		ID3D11ShaderResourceView** aView)
	{
		ClearOutput(aView);
		// The qualified name reaches the free function; unqualified, it would find this member
		// instead.
		return Platform::CreateShaderResourceView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
		ID3D11RenderTargetView** aView)
	{
		ClearOutput(aView);
		return Platform::CreateRenderTargetView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
		ID3D11DepthStencilView** aView)
	{
		ClearOutput(aView);
		return Platform::CreateDepthStencilView(aResource, aDescription, myGlContext->GetWorkQueue(), aView);
	}

	HRESULT Device::CreateBuffer(const D3D11_BUFFER_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		ID3D11Buffer** aBuffer)
	{
		ClearOutput(aBuffer);
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		return Hand<Buffer>(aBuffer, [&](Buffer** anOutput)
			{ return Buffer::Create(*aDescription, anInitialData, myGlContext->GetWorkQueue(), anOutput); });
	}

	HRESULT Device::CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT anElementCount,
		const void* aShaderBytecode, SIZE_T /*aBytecodeLength*/, ID3D11InputLayout** anInputLayout)
	{
		ClearOutput(anInputLayout);
		// The bytecode has to be present but is not read, as the layout is made from the elements
		// alone.
		if (aShaderBytecode == nullptr)
		{
			return E_INVALIDARG;
		}
		return Hand<InputLayout>(anInputLayout,
			[&](InputLayout** anOutput) { return InputLayout::Create(anElements, anElementCount, anOutput); });
	}

	HRESULT Device::CreateVertexShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
		ID3D11VertexShader** aVertexShader)
	{
		return CreateShader<VertexShader>(ShaderStage::Vertex, aShaderBytecode, aBytecodeLength, aClassLinkage, aVertexShader);
	}

	HRESULT Device::CreatePixelShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
		ID3D11PixelShader** aPixelShader)
	{
		return CreateShader<PixelShader>(ShaderStage::Pixel, aShaderBytecode, aBytecodeLength, aClassLinkage, aPixelShader);
	}

	HRESULT Device::CreateBlendState(const D3D11_BLEND_DESC* aDescription, ID3D11BlendState** aState)
	{
		return CreateState<BlendState>(aDescription, &CheckBlendDescription, aState);
	}

	HRESULT Device::CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* aDescription, ID3D11DepthStencilState** aState)
	{
		return CreateState<DepthStencilState>(aDescription, &CheckDepthStencilDescription, aState);
	}

	HRESULT Device::CreateRasterizerState(const D3D11_RASTERIZER_DESC* aDescription, ID3D11RasterizerState** aState)
	{
		return CreateState<RasterizerState>(aDescription, &CheckRasterizerDescription, aState);
	}

	HRESULT Device::CreateSamplerState(const D3D11_SAMPLER_DESC* aDescription, ID3D11SamplerState** aState)
	{
		return CreateState<SamplerState>(aDescription, &CheckSamplerDescription, aState, myGlContext->GetWorkQueue());
	}

	// Defined only in this source file, so only code here can instantiate it. A check written for
	// another description type does not compile.
	template <typename State, typename Interface, typename Description, typename... Arguments>
	HRESULT Device::CreateState(const Description* aDescription, HRESULT (*aCheck)(const Description&), Interface** aState,
		const Arguments&... anArguments)
	{
		ClearOutput(aState);
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		// The check runs even without an output pointer, and its failure wins over S_FALSE. With a
		// null aState, a bad description returns the check's code and a good one S_FALSE, and
		// nothing is allocated.
		if (const HRESULT checked = aCheck(*aDescription); FAILED(checked) || aState == nullptr)
		{
			return FAILED(checked) ? checked : S_FALSE;
		}
		*aState = new State(*aDescription, anArguments...);
		return S_OK;
	}

	template <typename ShaderType, typename Interface>
	HRESULT Device::CreateShader(ShaderStage aStage, const void* aShaderBytecode, SIZE_T aBytecodeLength,
		ID3D11ClassLinkage* aClassLinkage, Interface** aShader)
	{
		ClearOutput(aShader);
		if (aShaderBytecode == nullptr || aBytecodeLength == 0 || aClassLinkage != nullptr)
		{
			return E_INVALIDARG;
		}
		if (aShader == nullptr)
		{
			return S_FALSE;
		}
		// Takes exactly aBytecodeLength characters, so no terminator is needed, and the copy lets
		// the caller free its memory after the call.
		std::string source(static_cast<const char*>(aShaderBytecode), aBytecodeLength);
		std::shared_ptr<GlProgram> program = myPrograms.FindOrCreate(aStage, std::move(source), myGlContext->GetWorkQueue());
		// Enter comes before IsReady so that the posted compile has had its turn. Another thread
		// gets S_OK at once, with a program that may still fail; DeviceContext::PrepareDraw then
		// skips the draws that use it.
		if (myGlContext->IsRenderThread())
		{
			myGlContext->Enter();
			if (!program->IsReady())
			{
				return E_INVALIDARG;
			}
		}
		*aShader = new ShaderType(std::move(program));
		return S_OK;
	}

	void Device::GetImmediateContext(ID3D11DeviceContext** aContext)
	{
		// This reference belongs to the caller, who has to release it.
		myImmediateContext->AddRef();
		*aContext = myImmediateContext.Get();
	}

	D3D_FEATURE_LEVEL Device::GetFeatureLevel()
	{
		return myFeatureLevel;
	}
}
