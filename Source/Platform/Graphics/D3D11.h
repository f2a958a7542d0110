#pragma once

#include "Platform/Graphics/D3D11Descriptions.h"
#include "Platform/Graphics/Dxgi.h"

// The Direct3D 11 interfaces the engine uses. The device is free-threaded: its creation calls may
// come from any thread and return their object at once. The immediate context and the swap chain
// belong to the render thread, the thread that created the device.

struct ID3D11DeviceChild : IUnknown
{
	static constexpr GUID InterfaceId{0xdda42fba, 0x25d3, 0x4fcc, {0xa6, 0x5b, 0x83, 0xba, 0x8b, 0xac, 0xb1, 0x00}};
	using BaseInterface = IUnknown;
};

struct ID3D11Resource : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x5fcf94fe, 0x6cb2, 0x4efc, {0xb9, 0xed, 0xf0, 0x9a, 0x8e, 0x06, 0xef, 0x22}};
	using BaseInterface = ID3D11DeviceChild;

	virtual void GetType(D3D11_RESOURCE_DIMENSION* aDimension) = 0;
};

struct ID3D11Buffer : ID3D11Resource
{
	static constexpr GUID InterfaceId{0x2f8a4b1c, 0x77d0, 0x4e9a, {0x9c, 0x3e, 0x51, 0x0b, 0x6d, 0x2a, 0x84, 0x11}};
	using BaseInterface = ID3D11Resource;

	virtual void GetDesc(D3D11_BUFFER_DESC* aDescription) = 0;
};

struct ID3D11Texture2D : ID3D11Resource
{
	static constexpr GUID InterfaceId{0xd6ab6ce7, 0x299d, 0x415e, {0x8b, 0xb0, 0x2b, 0xd2, 0xc7, 0x3a, 0xe6, 0x9d}};
	using BaseInterface = ID3D11Resource;

	virtual void GetDesc(D3D11_TEXTURE2D_DESC* aDescription) = 0;
};

struct ID3D11View : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x6a8f478c, 0x4e3e, 0x499d, {0x99, 0x3e, 0xc6, 0xab, 0x50, 0x85, 0xf6, 0x79}};
	using BaseInterface = ID3D11DeviceChild;

	// Gives a new reference to the viewed resource.
	virtual void GetResource(ID3D11Resource** aResource) = 0;
};

struct ID3D11RenderTargetView : ID3D11View
{
	static constexpr GUID InterfaceId{0x8e0aeb42, 0x2624, 0x42cd, {0x9d, 0xa3, 0x39, 0x64, 0x7e, 0x56, 0xa5, 0x77}};
	using BaseInterface = ID3D11View;

	virtual void GetDesc(D3D11_RENDER_TARGET_VIEW_DESC* aDescription) = 0;
};

struct ID3D11DepthStencilView : ID3D11View
{
	static constexpr GUID InterfaceId{0xe753a6d1, 0xe6fd, 0x48f4, {0x91, 0x49, 0x4b, 0xb2, 0x18, 0xf4, 0x4a, 0x16}};
	using BaseInterface = ID3D11View;

	virtual void GetDesc(D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription) = 0;
};

struct ID3D11ShaderResourceView : ID3D11View
{
	static constexpr GUID InterfaceId{0x44bc06ba, 0xa567, 0x4504, {0x9c, 0xfd, 0xa8, 0xf5, 0xb7, 0x91, 0x80, 0xbe}};
	using BaseInterface = ID3D11View;

	virtual void GetDesc(D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription) = 0;
};

struct ID3D11DepthStencilState : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x0bf0a22a, 0xc1c2, 0x4471, {0xb4, 0x28, 0xad, 0xf4, 0xc7, 0xac, 0x59, 0x4a}};
	using BaseInterface = ID3D11DeviceChild;

	virtual void GetDesc(D3D11_DEPTH_STENCIL_DESC* aDescription) = 0;
};

struct ID3D11BlendState : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x8d3f0f57, 0x0b6e, 0x4a8e, {0xa2, 0x31, 0x1c, 0x6d, 0x90, 0x4e, 0x2b, 0x73}};
	using BaseInterface = ID3D11DeviceChild;

	virtual void GetDesc(D3D11_BLEND_DESC* aDescription) = 0;
};

struct ID3D11RasterizerState : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x1b7c4e0a, 0x5d92, 0x4f13, {0x8e, 0x6a, 0x2f, 0x44, 0x09, 0xd1, 0x7c, 0x35}};
	using BaseInterface = ID3D11DeviceChild;

	virtual void GetDesc(D3D11_RASTERIZER_DESC* aDescription) = 0;
};

struct ID3D11SamplerState : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x6c0e2d94, 0x3a15, 0x4b7f, {0x91, 0x0c, 0x58, 0xe2, 0x3b, 0x6f, 0xa4, 0x02}};
	using BaseInterface = ID3D11DeviceChild;

	virtual void GetDesc(D3D11_SAMPLER_DESC* aDescription) = 0;
};

// The elements of the vertex buffers in input-assembler slots. A vertex shader's input is fed by
// the element whose semantic its name states (see ID3D11Device::CreateVertexShader); elements no
// input names are not read.
struct ID3D11InputLayout : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x4a9d1e37, 0x2c08, 0x4d65, {0xb7, 0x1f, 0x6e, 0x80, 0x15, 0xc3, 0x9a, 0x58}};
	using BaseInterface = ID3D11DeviceChild;
};

struct ID3D11VertexShader : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x5e3b7a02, 0x8f41, 0x4c2d, {0xa0, 0x96, 0x37, 0xd4, 0x1b, 0x0e, 0x62, 0xc9}};
	using BaseInterface = ID3D11DeviceChild;
};

struct ID3D11PixelShader : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x7b04c9e6, 0x1d3a, 0x4f88, {0x8c, 0x52, 0x0a, 0x9f, 0x6e, 0x31, 0xd7, 0x4b}};
	using BaseInterface = ID3D11DeviceChild;
};

// The device makes none: binding null is the only use, as the engine does to clear the stage.
struct ID3D11GeometryShader : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x3f61a8d0, 0x6e27, 0x4b19, {0x95, 0x4d, 0x2c, 0x7a, 0x08, 0xb3, 0xe1, 0x66}};
	using BaseInterface = ID3D11DeviceChild;
};

// Dynamic shader linkage does not exist on this platform: these are only ever passed as null.
struct ID3D11ClassLinkage : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x0d2e58b4, 0x4c7a, 0x4e31, {0x86, 0x1b, 0x73, 0x5c, 0x2f, 0x90, 0xab, 0x1d}};
	using BaseInterface = ID3D11DeviceChild;
};

struct ID3D11ClassInstance : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x9a17f3c2, 0x0e5b, 0x4d84, {0xbf, 0x29, 0x64, 0x11, 0xc8, 0x5d, 0x3e, 0x70}};
	using BaseInterface = ID3D11DeviceChild;
};

// Only a device created with the debug layer has one; this platform has no debug layer, so asking
// a device for it always answers E_NOINTERFACE.
struct ID3D11InfoQueue : IUnknown
{
	static constexpr GUID InterfaceId{0x6a02d5d9, 0x2a25, 0x4b88, {0x9b, 0x38, 0x1d, 0x97, 0x9f, 0xed, 0x18, 0xe2}};
	using BaseInterface = IUnknown;

	virtual HRESULT AddStorageFilterEntries(D3D11_INFO_QUEUE_FILTER* aFilter) = 0;
};

struct ID3D11DeviceContext : ID3D11DeviceChild
{
	static constexpr GUID InterfaceId{0x2eb47fb4, 0xeb65, 0x4434, {0x8a, 0xdd, 0x5d, 0x0a, 0x0b, 0x6e, 0x50, 0xd5}};
	using BaseInterface = ID3D11DeviceChild;

	// Every binding call keeps a reference to what it binds until replaced, unbound or ClearState.
	// Slots past the ones named are left as they are; a null entry empties its slot.
	virtual void VSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers) = 0;
	virtual void PSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews) = 0;
	// Null binds no pixel shader: depth is still written, no colour is.
	virtual void PSSetShader(ID3D11PixelShader* aShader, ID3D11ClassInstance* const* aClassInstances,
		UINT aClassInstanceCount) = 0;
	// An empty sampler slot samples as Direct3D's default sampler (trilinear, clamped).
	virtual void PSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers) = 0;
	virtual void VSSetShader(ID3D11VertexShader* aShader, ID3D11ClassInstance* const* aClassInstances,
		UINT aClassInstanceCount) = 0;
	virtual void DrawIndexed(UINT anIndexCount, UINT aStartIndexLocation, INT aBaseVertexLocation) = 0;
	virtual void Draw(UINT aVertexCount, UINT aStartVertexLocation) = 0;
	// Dynamic buffers with D3D11_MAP_WRITE_DISCARD only: the memory holds no earlier contents, and
	// what is written there is used from Unmap on.
	virtual HRESULT Map(ID3D11Resource* aResource, UINT aSubresource, D3D11_MAP aMapType, UINT aMapFlags,
		D3D11_MAPPED_SUBRESOURCE* aMappedResource) = 0;
	virtual void Unmap(ID3D11Resource* aResource, UINT aSubresource) = 0;
	virtual void PSSetConstantBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aBuffers) = 0;
	virtual void IASetInputLayout(ID3D11InputLayout* anInputLayout) = 0;
	virtual void IASetVertexBuffers(UINT aStartSlot, UINT aBufferCount, ID3D11Buffer* const* aVertexBuffers,
		const UINT* aStrides, const UINT* anOffsets) = 0;
	// DXGI_FORMAT_R16_UINT or DXGI_FORMAT_R32_UINT.
	virtual void IASetIndexBuffer(ID3D11Buffer* anIndexBuffer, DXGI_FORMAT aFormat, UINT anOffset) = 0;
	virtual void DrawIndexedInstanced(UINT anIndexCountPerInstance, UINT anInstanceCount, UINT aStartIndexLocation,
		INT aBaseVertexLocation, UINT aStartInstanceLocation) = 0;
	virtual void DrawInstanced(UINT aVertexCountPerInstance, UINT anInstanceCount, UINT aStartVertexLocation,
		UINT aStartInstanceLocation) = 0;
	// Only null: the device makes no geometry shaders.
	virtual void GSSetShader(ID3D11GeometryShader* aShader, ID3D11ClassInstance* const* aClassInstances,
		UINT aClassInstanceCount) = 0;
	virtual void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY aTopology) = 0;
	virtual void VSSetShaderResources(UINT aStartSlot, UINT aViewCount, ID3D11ShaderResourceView* const* aViews) = 0;
	virtual void VSSetSamplers(UINT aStartSlot, UINT aSamplerCount, ID3D11SamplerState* const* aSamplers) = 0;
	// Null restores the default: no blending, all channels written. A null blend factor is (1, 1, 1, 1).
	virtual void OMSetBlendState(ID3D11BlendState* aState, const FLOAT aBlendFactor[4], UINT aSampleMask) = 0;
	// Binds the views (the context keeps a reference to each) and replaces every earlier binding.
	virtual void OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
		ID3D11DepthStencilView* aDepthStencilView) = 0;
	// Null restores the default: depth test LESS with writes, no stencil.
	virtual void OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference) = 0;
	// Viewports are placed from the target's top left corner.
	virtual void RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports) = 0;
	// Null restores the default: solid, back faces culled, clockwise triangles in front.
	virtual void RSSetState(ID3D11RasterizerState* aState) = 0;
	// Clears the whole view whatever the write masks and scissor state. An sRGB view takes the colour
	// as linear values.
	virtual void ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4]) = 0;
	virtual void ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil) = 0;
	// Unbinds everything and restores every default state.
	virtual void ClearState() = 0;
	virtual void Flush() = 0;
	// Default-usage resources: a whole buffer (the box is then null), or a box of one level of a
	// texture, its rows aSourceRowPitch bytes apart (rows of 4 by 4 blocks for block-compressed
	// formats). The only context calls that may come from another thread, as font uploads do: the
	// data is copied at once and the work queued for the render thread.
	virtual void UpdateSubresource(ID3D11Resource* aResource, UINT aSubresource, const D3D11_BOX* aBox,
		const void* aSourceData, UINT aSourceRowPitch, UINT aSourceDepthPitch) = 0;
	// Fills the levels below the view's first from it. The texture needs D3D11_RESOURCE_MISC_GENERATE_MIPS
	// and render-target and shader-resource binding. Like UpdateSubresource, queued from other threads.
	virtual void GenerateMips(ID3D11ShaderResourceView* aView) = 0;
};

struct ID3D11Device : IUnknown
{
	static constexpr GUID InterfaceId{0xba50a4ec, 0x0bcb, 0x4815, {0xb2, 0x76, 0xbf, 0xf9, 0x2c, 0x85, 0x2a, 0xb4}};
	using BaseInterface = IUnknown;

	// Without initial data the texels are undefined until first drawn or cleared. Initial data is
	// read before the call returns.
	virtual HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		ID3D11Texture2D** aTexture) = 0;
	// A null description views the whole resource in the resource's own format.
	virtual HRESULT CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
		ID3D11ShaderResourceView** aView) = 0;
	virtual HRESULT CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
		ID3D11RenderTargetView** aView) = 0;
	virtual HRESULT CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
		ID3D11DepthStencilView** aView) = 0;
	// Dynamic buffers need D3D11_CPU_ACCESS_WRITE; immutable ones initial data. A constant buffer is
	// bound for nothing else, its size a multiple of 16 up to 65536 bytes.
	virtual HRESULT CreateBuffer(const D3D11_BUFFER_DESC* aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		ID3D11Buffer** aBuffer) = 0;
	// Offsets of D3D11_APPEND_ALIGNED_ELEMENT follow the previous element of the same slot. The elements
	// of one slot share their classification and step rate. The shader code is not needed.
	virtual HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT anElementCount,
		const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11InputLayout** anInputLayout) = 0;
	// "Bytecode" on this platform is GLSL 4.50 source (a shader file "X.cso" is read from "X.glsl";
	// see ReadShaderFile), compiled into a separable program:
	// - A vertex input is named after the semantic it reads, with its index: POSITION0, TEXCOORD3,
	//   WORLD1 (a name without index means index 0; case does not matter). Only the inputs the
	//   shader uses are fed, whatever their locations.
	// - Register bN is `layout(std140, row_major, binding = N) uniform`, with `layout(offset = K)`
	//   on each member at the byte offset the engine writes it to; matrices as the engine stores
	//   them, applied as `v * M`. Vertex and pixel stages have their own slots, as in Direct3D. A
	//   matrix that arrives as four row inputs (WORLD0 to WORLD3) is `mat4(WORLD0, ..., WORLD3) * v`.
	// - A sampler uniform named tN_sM samples the view of slot tN with the sampler of slot sM.
	// - Values passed from the vertex to the pixel shader carry explicit locations. Pixel shader
	//   output location K writes render target K.
	// - Origin as in Direct3D: texture coordinate (0, 0) is the top left of every texture, files and
	//   render targets alike, and gl_FragCoord counts from the top left of the target.
	// Called on the render thread, the source is compiled before the call returns and a shader that
	// does not compile gives E_INVALIDARG, with the compiler's log on the error stream (its locations
	// name files when the source lists them, as ReadShaderFile's does: see ShaderSourceFiles). From another
	// thread, the compilation is queued and a failure shows only then, and the shader draws nothing.
	virtual HRESULT CreateVertexShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
		ID3D11VertexShader** aVertexShader) = 0;
	virtual HRESULT CreatePixelShader(const void* aShaderBytecode, SIZE_T aBytecodeLength, ID3D11ClassLinkage* aClassLinkage,
		ID3D11PixelShader** aPixelShader) = 0;
	virtual HRESULT CreateBlendState(const D3D11_BLEND_DESC* aDescription, ID3D11BlendState** aState) = 0;
	virtual HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* aDescription, ID3D11DepthStencilState** aState) = 0;
	virtual HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* aDescription, ID3D11RasterizerState** aState) = 0;
	virtual HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* aDescription, ID3D11SamplerState** aState) = 0;
	virtual void GetImmediateContext(ID3D11DeviceContext** aContext) = 0;
	virtual D3D_FEATURE_LEVEL GetFeatureLevel() = 0;
};

// Creates the device, its immediate context and the swap chain of the description's window. The
// calling thread becomes the render thread. Fails cleanly, with the cause on the error stream, when
// the window is missing or OpenGL 4.5 core is not available on it.
HRESULT D3D11CreateDeviceAndSwapChain(IDXGIAdapter* anAdapter, D3D_DRIVER_TYPE aDriverType, HMODULE aSoftware,
	UINT aFlags, const D3D_FEATURE_LEVEL* aFeatureLevels, UINT aFeatureLevelCount, UINT anSdkVersion,
	const DXGI_SWAP_CHAIN_DESC* aSwapChainDescription, IDXGISwapChain** aSwapChain, ID3D11Device** aDevice,
	D3D_FEATURE_LEVEL* aFeatureLevel, ID3D11DeviceContext** anImmediateContext);
