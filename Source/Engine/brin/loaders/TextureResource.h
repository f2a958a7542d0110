#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <string>

namespace Vesk
{
	// The size of the view's 2D texture, divided by the height of the engine's target size when
	// aNormalize is set; (0, 0) when the view has no texture behind it.
	CommonUtilities::Vector2f GetTextureSize(ID3D11ShaderResourceView* aView, bool aNormalize);

	// A texture the texture manager hands out. Records live as long as the manager and keep their
	// address; a reload changes them in place.
	class TextureResource
	{
	public:
		ID3D11ShaderResourceView* GetShaderResourceView() const { return myView.Get(); }
		// The pixel size of the texture behind the view; (0, 0) without one.
		PixelSize CalculateTextureSize() const;

		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myView;
		// The file the texture came from, as the asset resolver found it.
		std::wstring myName = L"undefined";
		uint64_t myKey = 0;
		CommonUtilities::Vector2f myNormalizedSize;
		uint32_t myWidth = 0;
		uint32_t myHeight = 0;
		// Set while the record shows something other than the file asked for: the error texture,
		// or the engine's stand-in for a file that does not exist.
		bool myIsError = false;
		// The file asked for does not exist, so the record holds the engine's stand-in for it.
		bool myIsStandIn = false;
		// How the file's colours were read, kept for reloads.
		bool myIsSrgb = true;
		// No texel lets what lies behind show through, so the texture may be drawn in any order.
		bool myIsOpaque = true;
	};
}
