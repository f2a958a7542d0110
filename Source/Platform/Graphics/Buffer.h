#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
	// A buffer: its description at once, its GL buffer once the render thread ran the work posted
	// at creation. A dynamic buffer is written through memory of its own, handed to GL whole at
	// Unmap with fresh storage, so a draw still reading the previous contents never waits.
	class Buffer final : public ComObject<ID3D11Buffer>
	{
	public:
		// Checks the description as Direct3D does (E_INVALIDARG).
		static HRESULT Create(const D3D11_BUFFER_DESC& aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
			const std::shared_ptr<GlWorkQueue>& aQueue, Buffer** aBuffer);

		void GetType(D3D11_RESOURCE_DIMENSION* aDimension) override;
		void GetDesc(D3D11_BUFFER_DESC* aDescription) override;

		const D3D11_BUFFER_DESC& GetDescription() const { return myDescription; }
		unsigned GetGlBuffer() const { return myGlBuffer->value; }

		// Render thread only. Null when the buffer is not dynamic or already mapped.
		void* Map();
		void Unmap();
		// Replaces the bytes from anOffset on. Render thread only.
		void Update(UINT anOffset, const std::vector<std::uint8_t>& aBytes);

	private:
		Buffer(const D3D11_BUFFER_DESC& aDescription, std::shared_ptr<GlName> aGlBuffer);

		D3D11_BUFFER_DESC myDescription;
		std::shared_ptr<GlName> myGlBuffer;
		std::vector<std::uint8_t> myMappedBytes;
		bool myIsMapped = false;
	};
}
