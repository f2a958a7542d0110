#pragma once

#include "Game/Engine/Other/Ptr.h"

#include <vector>

// Drops the handles whose targets have gone; the others keep their order.
template <typename T>
void RemoveExpiredPtrs(std::vector<Ptr<T>>& someHandles)
{
	std::erase_if(someHandles, [](const Ptr<T>& aHandle) { return aHandle.Expired(); });
}
