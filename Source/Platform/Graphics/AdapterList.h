#pragma once

#include "Platform/Graphics/Dxgi.h"

#include <vector>

namespace Platform
{
	// The adapters that CreateDXGIFactory lists. This machine has one: the OpenGL renderer that
	// devices draw with, as it names itself, with its dedicated memory where the driver tells it.
	// Found once, on the thread that owns the windows.
	std::vector<DXGI_ADAPTER_DESC> GetAdapters();

	// Lists the given adapters instead of the machine's until restored, so the choice among
	// adapters can be shown without the hardware. Devices are still made on the machine's renderer.
	void OverrideAdapters(std::vector<DXGI_ADAPTER_DESC> anAdapters);
	void RestoreSystemAdapters();
}
