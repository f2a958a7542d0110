/*
 * Implements a Direct3D 11 device and context that keep records instead of drawing. The device
 * answers create calls with small objects that remember their descriptions; the context appends an
 * entry for each state, binding or shader call it tracks, and one for each buffer write when the
 * buffer is unmapped. Both are installed in the engine's device statics for the recorder's
 * lifetime, so engine code reaches them without knowing. Tests take the entries and turn the
 * recorded pointers back into descriptions with the free functions at the end.
 */
#include "RecordingDevice.h"

#include "Engine/brin/graphics/DX11.h"

#include <cstring>
#include <utility>

namespace
{
	// Serves each state interface whose GetDesc fills one plain structure; the description is
	// copied, so the caller's may go away after creation.
	template <typename Interface, typename Description>
	class DescribedObject final : public Platform::ComObject<Interface>
	{
	public:
		explicit DescribedObject(const Description& aDescription) : myDescription(aDescription) {}
		void GetDesc(Description* aDescription) override { *aDescription = myDescription; }

	private:
		Description myDescription;
	};

	template <typename Interface>
	class PlainObject final : public Platform::ComObject<Interface>
	{
	};

	// Owns a block of ByteWidth bytes, zeroed at first, that stands in for video memory. Map hands
	// out a pointer into it, so the vector must never be resized.
	class RecordedBuffer final : public Platform::ComObject<ID3D11Buffer>
	{
	public:
		explicit RecordedBuffer(const D3D11_BUFFER_DESC& aDescription) : myDescription(aDescription), myBytes(aDescription.ByteWidth) {}
		void GetType(D3D11_RESOURCE_DIMENSION* aDimension) override { *aDimension = D3D11_RESOURCE_DIMENSION_BUFFER; }
		void GetDesc(D3D11_BUFFER_DESC* aDescription) override { *aDescription = myDescription; }
		std::vector<std::uint8_t>& GetBytes() { return myBytes; }

	private:
		D3D11_BUFFER_DESC myDescription;
		std::vector<std::uint8_t> myBytes;
	};

	// The interface type is deduced from the out pointer, so callers name just the concrete class.
	// As with a real create call, the new object belongs to whoever receives the pointer.
	template <typename T, typename Interface, typename... Arguments>
	HRESULT Make(Interface** anObject, Arguments&&... someArguments)
	{
		*anObject = new T(std::forward<Arguments>(someArguments)...);
		return S_OK;
	}

	class Context final : public Platform::ComObject<ID3D11DeviceContext>
	{
	public:
		std::vector<RecordingDevice::Call> myCalls;
		bool myFailMaps = false;

		// Stores the pointers in slot order, with null entries kept, so a test can see that a slot
		// was cleared. No reference is added: an object's description can be read only while
		// someone else keeps the object alive.
		template <typename T>
		void Record(const char* aName, UINT aSlot, UINT aCount, T* const* someObjects)
		{
			RecordingDevice::Call call{ aName, aSlot, {}, {} };
			for (UINT index = 0; index < aCount; ++index)
			{
				call.objects.push_back(someObjects[index]);
			}
			myCalls.push_back(std::move(call));
		}

		template <typename T>
		void Record(const char* aName, T* anObject)
		{
			// Treats the single pointer as an array of one at slot 0, so calls without slots give
			// entries of the same form.
			Record(aName, 0, 1, &anObject);
		}

		void VSSetConstantBuffers(UINT aSlot, UINT aCount, ID3D11Buffer* const* someBuffers) override
		{
			Record("VSSetConstantBuffers", aSlot, aCount, someBuffers);
		}
		void PSSetConstantBuffers(UINT aSlot, UINT aCount, ID3D11Buffer* const* someBuffers) override
		{
			Record("PSSetConstantBuffers", aSlot, aCount, someBuffers);
		}
		void PSSetShaderResources(UINT aSlot, UINT aCount, ID3D11ShaderResourceView* const* someViews) override
		{
			Record("PSSetShaderResources", aSlot, aCount, someViews);
		}
		void PSSetSamplers(UINT aSlot, UINT aCount, ID3D11SamplerState* const* someSamplers) override
		{
			Record("PSSetSamplers", aSlot, aCount, someSamplers);
		}
		void OMSetBlendState(ID3D11BlendState* aState, const FLOAT*, UINT) override { Record("OMSetBlendState", aState); }
		void OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT) override { Record("OMSetDepthStencilState", aState); }
		void RSSetState(ID3D11RasterizerState* aState) override { Record("RSSetState", aState); }
		void VSSetShader(ID3D11VertexShader* aShader, ID3D11ClassInstance* const*, UINT) override { Record("VSSetShader", aShader); }
		void PSSetShader(ID3D11PixelShader* aShader, ID3D11ClassInstance* const*, UINT) override { Record("PSSetShader", aShader); }
		void IASetInputLayout(ID3D11InputLayout* aLayout) override { Record("IASetInputLayout", aLayout); }

		HRESULT Map(ID3D11Resource* aResource, UINT, D3D11_MAP, UINT, D3D11_MAPPED_SUBRESOURCE* aMapped) override
		{
			if (myFailMaps)
			{
				// Returning before anything is touched leaves the mapped structure and the bytes
				// as they were, and no entry is recorded.
				return E_FAIL;
			}
			// The cast relies on every mapped resource being a buffer of this device. That holds
			// because the device refuses to create textures.
			std::vector<std::uint8_t>& bytes = static_cast<RecordedBuffer*>(aResource)->GetBytes();
			// Overwrites the old contents, as a discarding map may lose them. Bytes the engine
			// fails to write then hold this pattern instead of a plausible zero or the previous
			// upload.
			std::fill(bytes.begin(), bytes.end(), std::uint8_t{ 0xCD });
			aMapped->pData = bytes.data();
			return S_OK;
		}
		void Unmap(ID3D11Resource* aResource, UINT) override
		{
			RecordedBuffer* buffer = static_cast<RecordedBuffer*>(aResource);
			// The bytes are copied, so later maps of the same buffer leave this entry alone. The
			// pointer is converted to the interface before it becomes untyped, because Describe
			// casts it back to exactly that type.
			myCalls.push_back({ "Write", 0, { static_cast<ID3D11Buffer*>(buffer) }, buffer->GetBytes() });
		}

		// The calls from here on are accepted but not recorded, so they never appear in the lists
		// tests compare. A test that needs one of them must first give it a Record call.
		void DrawIndexed(UINT, UINT, INT) override {}
		void Draw(UINT, UINT) override {}
		void IASetVertexBuffers(UINT, UINT, ID3D11Buffer* const*, const UINT*, const UINT*) override {}
		void IASetIndexBuffer(ID3D11Buffer*, DXGI_FORMAT, UINT) override {}
		void DrawIndexedInstanced(UINT, UINT, UINT, INT, UINT) override {}
		void DrawInstanced(UINT, UINT, UINT, UINT) override {}
		void GSSetShader(ID3D11GeometryShader*, ID3D11ClassInstance* const*, UINT) override {}
		void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY) override {}
		void VSSetShaderResources(UINT, UINT, ID3D11ShaderResourceView* const*) override {}
		void VSSetSamplers(UINT, UINT, ID3D11SamplerState* const*) override {}
		void OMSetRenderTargets(UINT, ID3D11RenderTargetView* const*, ID3D11DepthStencilView*) override {}
		void RSSetViewports(UINT, const D3D11_VIEWPORT*) override {}
		void ClearRenderTargetView(ID3D11RenderTargetView*, const FLOAT*) override {}
		void ClearDepthStencilView(ID3D11DepthStencilView*, UINT, FLOAT, UINT8) override {}
		void ClearState() override {}
		void Flush() override {}
		void UpdateSubresource(ID3D11Resource*, UINT, const D3D11_BOX*, const void*, UINT, UINT) override {}
		void GenerateMips(ID3D11ShaderResourceView*) override {}
	};

	class Device final : public Platform::ComObject<ID3D11Device>
	{
	public:
		// The context is borrowed without a reference; the recorder that owns both objects keeps
		// it alive.
		explicit Device(ID3D11DeviceContext* aContext) : myContext(aContext) {}

		// Initial data is ignored and creation is not recorded; contents become visible to tests
		// through Map and Unmap.
		HRESULT CreateBuffer(const D3D11_BUFFER_DESC* aDescription, const D3D11_SUBRESOURCE_DATA*, ID3D11Buffer** aBuffer) override
		{
			return Make<RecordedBuffer>(aBuffer, *aDescription);
		}
		HRESULT CreateBlendState(const D3D11_BLEND_DESC* aDescription, ID3D11BlendState** aState) override
		{
			return Make<DescribedObject<ID3D11BlendState, D3D11_BLEND_DESC>>(aState, *aDescription);
		}
		HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* aDescription, ID3D11DepthStencilState** aState) override
		{
			return Make<DescribedObject<ID3D11DepthStencilState, D3D11_DEPTH_STENCIL_DESC>>(aState, *aDescription);
		}
		HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* aDescription, ID3D11RasterizerState** aState) override
		{
			return Make<DescribedObject<ID3D11RasterizerState, D3D11_RASTERIZER_DESC>>(aState, *aDescription);
		}
		HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* aDescription, ID3D11SamplerState** aState) override
		{
			return Make<DescribedObject<ID3D11SamplerState, D3D11_SAMPLER_DESC>>(aState, *aDescription);
		}
		// The byte code is not looked at, so any input yields a shader object. It serves as an
		// identity to compare in recorded calls.
		HRESULT CreateVertexShader(const void*, SIZE_T, ID3D11ClassLinkage*, ID3D11VertexShader** aShader) override
		{
			return Make<PlainObject<ID3D11VertexShader>>(aShader);
		}
		HRESULT CreatePixelShader(const void*, SIZE_T, ID3D11ClassLinkage*, ID3D11PixelShader** aShader) override
		{
			return Make<PlainObject<ID3D11PixelShader>>(aShader);
		}
		HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC*, UINT, const void*, SIZE_T, ID3D11InputLayout** aLayout) override
		{
			return Make<PlainObject<ID3D11InputLayout>>(aLayout);
		}
		// Textures and views are refused, and the out pointer is left untouched, so callers must
		// go by the result code.
		HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC*, const D3D11_SUBRESOURCE_DATA*, ID3D11Texture2D**) override
		{
			return E_NOTIMPL;
		}
		HRESULT CreateShaderResourceView(ID3D11Resource*, const D3D11_SHADER_RESOURCE_VIEW_DESC*, ID3D11ShaderResourceView**) override
		{
			return E_NOTIMPL;
		}
		HRESULT CreateRenderTargetView(ID3D11Resource*, const D3D11_RENDER_TARGET_VIEW_DESC*, ID3D11RenderTargetView**) override
		{
			return E_NOTIMPL;
		}
		HRESULT CreateDepthStencilView(ID3D11Resource*, const D3D11_DEPTH_STENCIL_VIEW_DESC*, ID3D11DepthStencilView**) override
		{
			return E_NOTIMPL;
		}
		void GetImmediateContext(ID3D11DeviceContext** aContext) override
		{
			// COM getters hand out a reference that the caller releases; without this one that
			// release would take away the recorder's own.
			myContext->AddRef();
			*aContext = myContext;
		}
		D3D_FEATURE_LEVEL GetFeatureLevel() override { return D3D_FEATURE_LEVEL_11_0; }

	private:
		ID3D11DeviceContext* myContext;
	};

	// The downcast is valid because the recorder's constructor puts nothing but a Context into
	// this pointer.
	Context& ContextOf(const Microsoft::WRL::ComPtr<ID3D11DeviceContext>& aContext)
	{
		return *static_cast<Context*>(aContext.Get());
	}

	template <typename Description, typename Interface>
	Description Describe(const void* anObject)
	{
		Description description{};
		// The untyped pointer must be non-null and must have been stored as this same Interface,
		// otherwise the cast gives a wrong address. Const is dropped because GetDesc is not a
		// const method.
		static_cast<Interface*>(const_cast<void*>(anObject))->GetDesc(&description);
		return description;
	}
}

RecordingDevice::RecordingDevice()
{
	// The context comes first because the device takes its pointer. Attach takes over the
	// reference a new object starts with, where assignment would add a second one.
	myContext.Attach(new Context());
	myDevice.Attach(new Device(myContext.Get()));
	// The statics get plain pointers, so engine objects that use them must be created after the
	// recorder and gone before it.
	Vesk::DX11::Device = myDevice.Get();
	Vesk::DX11::Context = myContext.Get();
}

RecordingDevice::~RecordingDevice()
{
	// The statics are set to null, not back to earlier values, so the lifetimes of two recorders
	// must not overlap.
	Vesk::DX11::Device = nullptr;
	Vesk::DX11::Context = nullptr;
}

const std::vector<RecordingDevice::Call>& RecordingDevice::GetCalls() const
{
	// Refers to the live list, which grows with further calls and is emptied by TakeCalls.
	return ContextOf(myContext).myCalls;
}

std::vector<RecordingDevice::Call> RecordingDevice::TakeCalls()
{
	// Moves the list out and leaves an empty one, so consecutive takes never report the same call
	// twice.
	return std::exchange(ContextOf(myContext).myCalls, {});
}

void RecordingDevice::FailMaps(bool aFail)
{
	ContextOf(myContext).myFailMaps = aFail;
}

D3D11_BLEND_DESC DescribeBlend(const void* aState)
{
	return Describe<D3D11_BLEND_DESC, ID3D11BlendState>(aState);
}

D3D11_RASTERIZER_DESC DescribeRasterizer(const void* aState)
{
	return Describe<D3D11_RASTERIZER_DESC, ID3D11RasterizerState>(aState);
}

D3D11_SAMPLER_DESC DescribeSampler(const void* aState)
{
	return Describe<D3D11_SAMPLER_DESC, ID3D11SamplerState>(aState);
}

D3D11_DEPTH_STENCIL_DESC DescribeDepthStencil(const void* aState)
{
	return Describe<D3D11_DEPTH_STENCIL_DESC, ID3D11DepthStencilState>(aState);
}

UINT BufferSize(const void* aBuffer)
{
	return Describe<D3D11_BUFFER_DESC, ID3D11Buffer>(aBuffer).ByteWidth;
}
