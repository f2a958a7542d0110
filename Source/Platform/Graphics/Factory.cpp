/*
 * Hands out adapter objects made from a list of descriptions taken once, when the factory is
 * created, so an index names the same adapter for the factory's whole life.
 */
#include "Platform/Graphics/Factory.h"

#include "Platform/Graphics/Adapter.h"
#include "Platform/Graphics/AdapterList.h"
#include "Platform/Graphics/ComPtr.h"

namespace Platform
{
	Factory::Factory(std::vector<DXGI_ADAPTER_DESC> anAdapters)
		: myAdapters(std::move(anAdapters))
	{
	}

	HRESULT Factory::EnumAdapters(UINT anIndex, IDXGIAdapter** anAdapter)
	{
		if (anAdapter == nullptr)
		{
			return E_INVALIDARG;
		}
		*anAdapter = nullptr;
		if (anIndex >= myAdapters.size())
		{
			return DXGI_ERROR_NOT_FOUND;
		}
		*anAdapter = new Adapter(myAdapters[anIndex]);
		return S_OK;
	}
}

HRESULT CreateDXGIFactory(REFIID anInterfaceId, void** aFactory)
{
	if (aFactory == nullptr)
	{
		return E_INVALIDARG;
	}
	Microsoft::WRL::ComPtr<Platform::Factory> factory;
	// Attach adopts the new object without adding a reference, so the factory is destroyed on
	// return if the query fails.
	factory.Attach(new Platform::Factory(Platform::GetAdapters()));
	return factory->QueryInterface(anInterfaceId, aFactory);
}
