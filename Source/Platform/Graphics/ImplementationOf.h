#pragma once

#include "Platform/System/Assert.h"

namespace Platform
{
	// The object behind an interface the context is given: objects reach it only from this
	// platform's device.
	template <typename Implementation, typename Interface>
	Implementation* ImplementationOf(Interface* anObject)
	{
		Implementation* const implementation = dynamic_cast<Implementation*>(anObject);
		CU_ASSERT((anObject == nullptr || implementation != nullptr) && "The object was not made by this device");
		return implementation;
	}
}
