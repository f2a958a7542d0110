/*
 * Copies callbacks into two separate lists, dropping empty ones because calling an empty
 * std::function throws.
 */
#include "Engine/brin/EngineCallbackRegistry.h"

namespace Vesk
{
	void EngineCallbackRegistry::AddToFirstList(const Callback& aCallback)
	{
		if (aCallback)
		{
			myFirstList.push_back(aCallback);
		}
	}

	void EngineCallbackRegistry::AddToSecondList(const Callback& aCallback)
	{
		if (aCallback)
		{
			mySecondList.push_back(aCallback);
		}
	}
}
