/*
 * Hands out a copy of the description given at construction; a null output gives E_INVALIDARG.
 */
#include "Platform/Graphics/Adapter.h"

namespace Platform
{
	Adapter::Adapter(const DXGI_ADAPTER_DESC& aDescription)
		: myDescription(aDescription)
	{
	}

	HRESULT Adapter::GetDesc(DXGI_ADAPTER_DESC* aDescription)
	{
		if (aDescription == nullptr)
		{
			return E_INVALIDARG;
		}
		*aDescription = myDescription;
		return S_OK;
	}
}
