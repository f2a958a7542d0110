#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstddef>

namespace Vesk
{
	// A buffer the CPU rewrites whole (dynamic usage, CPU write), on the engine's device; null when
	// the device refuses it.
	Microsoft::WRL::ComPtr<ID3D11Buffer> CreateDynamicBuffer(UINT aByteWidth, UINT aBindFlags, const void* anInitialData = nullptr);

	// Maps the buffer with write-discard on the engine's context, copies the bytes and unmaps it;
	// false, with nothing written, when the map fails.
	bool WriteDynamicBuffer(ID3D11Buffer* aBuffer, const void* someData, std::size_t aByteCount);

	template <typename T>
	bool WriteDynamicBuffer(ID3D11Buffer* aBuffer, const T& aValue)
	{
		return WriteDynamicBuffer(aBuffer, &aValue, sizeof(T));
	}
}
