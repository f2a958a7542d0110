#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/FormatTable.h"
#include "Platform/Graphics/GlName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
	// The rows of a level or a box of it, aSourcePitch bytes apart in the source, packed tight.
	std::vector<std::uint8_t> CopyRows(const void* aSource, std::size_t aSourcePitch, const LevelBytes& aSize);

	// Fills a box of one level from tightly packed rows. Render thread only.
	void UploadTexels(unsigned aTexture, const FormatInfo& aFormat, UINT aLevel, const D3D11_BOX& aBox,
		const std::vector<std::uint8_t>& aBytes);

	// A 2D texture: its description at once, its GL texture once the render thread ran the work
	// posted at creation.
	class Texture2D final : public ComObject<ID3D11Texture2D>
	{
	public:
		// Checks the description as Direct3D does (E_INVALIDARG) and refuses what this platform does
		// not offer yet (E_NOTIMPL, with the cause on the error stream).
		static HRESULT Create(const D3D11_TEXTURE2D_DESC& aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
			const std::shared_ptr<GlWorkQueue>& aQueue, Texture2D** aTexture);

		void GetType(D3D11_RESOURCE_DIMENSION* aDimension) override;
		void GetDesc(D3D11_TEXTURE2D_DESC* aDescription) override;

		const D3D11_TEXTURE2D_DESC& GetDescription() const { return myDescription; }
		const FormatInfo& GetFormat() const { return *myFormat; }
		// The GL internal format the texels are stored in.
		unsigned GetStorage() const { return myStorage; }
		bool IsDepthStorage() const;
		const std::shared_ptr<GlName>& GetGlTexture() const { return myGlTexture; }
		UINT GetLevelWidth(UINT aLevel) const;
		UINT GetLevelHeight(UINT aLevel) const;

	private:
		Texture2D(const D3D11_TEXTURE2D_DESC& aDescription, const FormatInfo& aFormat, unsigned aStorage,
			std::shared_ptr<GlName> aGlTexture);

		D3D11_TEXTURE2D_DESC myDescription;
		const FormatInfo* myFormat;
		unsigned myStorage;
		std::shared_ptr<GlName> myGlTexture;
	};
}
