#pragma once

#include "Platform/Graphics/Com.h"
#include "Platform/Graphics/DxgiFormat.h"
#include "Platform/Window/WindowHandle.h"

// The DXGI interfaces the engine uses: adapter enumeration and the swap chain of a window.

inline constexpr HRESULT DXGI_ERROR_INVALID_CALL = static_cast<HRESULT>(0x887A0001u);
inline constexpr HRESULT DXGI_ERROR_NOT_FOUND = static_cast<HRESULT>(0x887A0002u);
inline constexpr HRESULT DXGI_ERROR_UNSUPPORTED = static_cast<HRESULT>(0x887A0004u);

using DXGI_USAGE = UINT;
inline constexpr DXGI_USAGE DXGI_USAGE_SHADER_INPUT = 0x00000010;
inline constexpr DXGI_USAGE DXGI_USAGE_RENDER_TARGET_OUTPUT = 0x00000020;

struct LUID
{
	DWORD LowPart;
	LONG HighPart;
};

struct DXGI_RATIONAL
{
	UINT Numerator;
	UINT Denominator;
};

struct DXGI_SAMPLE_DESC
{
	UINT Count;
	UINT Quality;
};

enum DXGI_MODE_SCANLINE_ORDER
{
	DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED = 0,
	DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE = 1,
	DXGI_MODE_SCANLINE_ORDER_UPPER_FIELD_FIRST = 2,
	DXGI_MODE_SCANLINE_ORDER_LOWER_FIELD_FIRST = 3,
};

enum DXGI_MODE_SCALING
{
	DXGI_MODE_SCALING_UNSPECIFIED = 0,
	DXGI_MODE_SCALING_CENTERED = 1,
	DXGI_MODE_SCALING_STRETCHED = 2,
};

enum DXGI_SWAP_EFFECT
{
	DXGI_SWAP_EFFECT_DISCARD = 0,
	DXGI_SWAP_EFFECT_SEQUENTIAL = 1,
	DXGI_SWAP_EFFECT_FLIP_SEQUENTIAL = 3,
	DXGI_SWAP_EFFECT_FLIP_DISCARD = 4,
};

struct DXGI_MODE_DESC
{
	UINT Width;
	UINT Height;
	DXGI_RATIONAL RefreshRate;
	DXGI_FORMAT Format;
	DXGI_MODE_SCANLINE_ORDER ScanlineOrdering;
	DXGI_MODE_SCALING Scaling;
};

struct DXGI_SWAP_CHAIN_DESC
{
	DXGI_MODE_DESC BufferDesc;
	DXGI_SAMPLE_DESC SampleDesc;
	DXGI_USAGE BufferUsage;
	UINT BufferCount;
	HWND OutputWindow;
	BOOL Windowed;
	DXGI_SWAP_EFFECT SwapEffect;
	UINT Flags;
};

struct DXGI_ADAPTER_DESC
{
	WCHAR Description[128];
	UINT VendorId;
	UINT DeviceId;
	UINT SubSysId;
	UINT Revision;
	SIZE_T DedicatedVideoMemory;
	SIZE_T DedicatedSystemMemory;
	SIZE_T SharedSystemMemory;
	LUID AdapterLuid;
};

struct IDXGIObject : IUnknown
{
	static constexpr GUID InterfaceId{0xcdd10889, 0x7f46, 0x4df5, {0x8b, 0x31, 0x37, 0xb7, 0x0a, 0xbc, 0x78, 0xfb}};
	using BaseInterface = IUnknown;
};

struct IDXGIAdapter : IDXGIObject
{
	static constexpr GUID InterfaceId{0xe522f2e2, 0xf5e6, 0x4a3a, {0xa8, 0xf1, 0xef, 0x49, 0x36, 0xff, 0xc0, 0xac}};
	using BaseInterface = IDXGIObject;

	virtual HRESULT GetDesc(DXGI_ADAPTER_DESC* aDescription) = 0;
};

struct IDXGIFactory : IDXGIObject
{
	static constexpr GUID InterfaceId{0x65e5c628, 0x8f84, 0x42ff, {0xbd, 0x92, 0x0b, 0xd5, 0x5e, 0xf1, 0x3d, 0x16}};
	using BaseInterface = IDXGIObject;

	// DXGI_ERROR_NOT_FOUND once the index is past the last adapter.
	virtual HRESULT EnumAdapters(UINT anIndex, IDXGIAdapter** anAdapter) = 0;
};

struct IDXGIDeviceSubObject : IDXGIObject
{
	static constexpr GUID InterfaceId{0xbd78360b, 0x56e3, 0x40c4, {0x9c, 0xbd, 0xa4, 0xda, 0xe9, 0x5a, 0x14, 0x5b}};
	using BaseInterface = IDXGIObject;
};

struct IDXGISwapChain : IDXGIDeviceSubObject
{
	static constexpr GUID InterfaceId{0x98a4102e, 0x0b09, 0x4d2c, {0x8d, 0xf0, 0xe2, 0xea, 0xc6, 0x11, 0x8a, 0x4b}};
	using BaseInterface = IDXGIDeviceSubObject;

	// Shows the back buffer; a sync interval above 0 waits for the display's refresh.
	virtual HRESULT Present(UINT aSyncInterval, UINT aFlags) = 0;
	virtual HRESULT GetBuffer(UINT aBuffer, REFIID anInterfaceId, void** aSurface) = 0;
	// Fails with DXGI_ERROR_INVALID_CALL while anything still holds a reference to a buffer. A zero
	// count or format keeps the current one; a zero width or height takes the window's client size.
	virtual HRESULT ResizeBuffers(UINT aBufferCount, UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat, UINT aFlags) = 0;
	virtual HRESULT GetDesc(DXGI_SWAP_CHAIN_DESC* aDescription) = 0;
};

// The adapters of this machine: one, the OpenGL renderer the device draws with.
HRESULT CreateDXGIFactory(REFIID anInterfaceId, void** aFactory);
