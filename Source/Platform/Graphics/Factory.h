#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/Dxgi.h"

#include <vector>

namespace Platform
{
	// Lists the adapters known when it was made.
	class Factory final : public ComObject<IDXGIFactory>
	{
	public:
		explicit Factory(std::vector<DXGI_ADAPTER_DESC> anAdapters);

		HRESULT EnumAdapters(UINT anIndex, IDXGIAdapter** anAdapter) override;

	private:
		std::vector<DXGI_ADAPTER_DESC> myAdapters;
	};
}
