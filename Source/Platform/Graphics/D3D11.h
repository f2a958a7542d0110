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

	// Binds the views (the context keeps a reference to each) and replaces every earlier binding.
	virtual void OMSetRenderTargets(UINT aViewCount, ID3D11RenderTargetView* const* aRenderTargetViews,
		ID3D11DepthStencilView* aDepthStencilView) = 0;
	// Null restores the default: depth test LESS with writes, no stencil.
	virtual void OMSetDepthStencilState(ID3D11DepthStencilState* aState, UINT aStencilReference) = 0;
	// Viewports are placed from the target's top left corner.
	virtual void RSSetViewports(UINT aViewportCount, const D3D11_VIEWPORT* aViewports) = 0;
	// Clears the whole view whatever the write masks and scissor state. An sRGB view takes the colour
	// as linear values.
	virtual void ClearRenderTargetView(ID3D11RenderTargetView* aView, const FLOAT aColor[4]) = 0;
	virtual void ClearDepthStencilView(ID3D11DepthStencilView* aView, UINT aClearFlags, FLOAT aDepth, UINT8 aStencil) = 0;
	// Unbinds everything and restores every default state.
	virtual void ClearState() = 0;
	virtual void Flush() = 0;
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
