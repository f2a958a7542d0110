/*
 * Makes buffers that the CPU refills and the GPU reads, and refills them. Both functions work on
 * the engine's global device and context, so those must exist before the first call.
 */
#include "Engine/brin/graphics/DynamicBuffer.h"

#include "Engine/brin/graphics/DX11.h"

#include <cstring>

namespace Vesk
{
	Microsoft::WRL::ComPtr<ID3D11Buffer> CreateDynamicBuffer(UINT aByteWidth, UINT aBindFlags, const void* anInitialData)
	{
		D3D11_BUFFER_DESC description{};
		description.ByteWidth = aByteWidth;
		description.Usage = D3D11_USAGE_DYNAMIC;
		description.BindFlags = aBindFlags;
		description.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
		// Only the data pointer matters for a buffer; the two pitches apply to textures.
		const D3D11_SUBRESOURCE_DATA initialData{ anInitialData, 0, 0 };
		Microsoft::WRL::ComPtr<ID3D11Buffer> buffer;
		if (FAILED(DX11::Device->CreateBuffer(&description, anInitialData != nullptr ? &initialData : nullptr,
				buffer.GetAddressOf())))
		{
			return nullptr;
		}
		return buffer;
	}

	bool WriteDynamicBuffer(ID3D11Buffer* aBuffer, const void* someData, std::size_t aByteCount)
	{
		D3D11_MAPPED_SUBRESOURCE mapped{};
		if (FAILED(DX11::Context->Map(aBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped)))
		{
			return false;
		}
		// Write-discard hands back memory with undefined content, so bytes beyond aByteCount do
		// not keep their old values. aByteCount must not exceed the buffer's ByteWidth.
		std::memcpy(mapped.pData, someData, aByteCount);
		DX11::Context->Unmap(aBuffer, 0);
		return true;
	}
}
