#pragma once

#include "Platform/System/WinDef.h"

#include <cstdint>
#include <type_traits>

// The object model of the Direct3D and DXGI interfaces: result codes, interface identities and the
// reference-counted base interface.

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using FLOAT = float;
using UINT8 = std::uint8_t;

#define SUCCEEDED(result) (static_cast<HRESULT>(result) >= 0)
#define FAILED(result) (static_cast<HRESULT>(result) < 0)

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

struct GUID
{
	std::uint32_t Data1;
	std::uint16_t Data2;
	std::uint16_t Data3;
	std::uint8_t Data4[8];

	friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using REFIID = const IID&;

// Every interface names its identity (InterfaceId) and the interface it extends (BaseInterface).
#define __uuidof(type) (std::remove_cvref_t<type>::InterfaceId)

struct IUnknown
{
	static constexpr GUID InterfaceId{0x596b3251, 0x6e87, 0x42d9, {0x98, 0x01, 0x67, 0x11, 0xfb, 0x93, 0x33, 0xfc}};
	using BaseInterface = void;

	virtual HRESULT QueryInterface(REFIID anInterfaceId, void** anObject) = 0;
	virtual ULONG AddRef() = 0;
	virtual ULONG Release() = 0;

protected:
	// Objects end through Release, never through delete.
	virtual ~IUnknown() = default;
};
