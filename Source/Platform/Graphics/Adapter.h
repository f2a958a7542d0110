/*
 * An IDXGIAdapter that only carries its own copy of a description; counting and interface lookup
 * come from ComObject.
 */
#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/Dxgi.h"

namespace Platform
{
	class Adapter final : public ComObject<IDXGIAdapter>
	{
	public:
		explicit Adapter(const DXGI_ADAPTER_DESC& aDescription);

		HRESULT GetDesc(DXGI_ADAPTER_DESC* aDescription) override;

	private:
		DXGI_ADAPTER_DESC myDescription;
	};
}
