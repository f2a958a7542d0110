/*
 * Creates the device, swap chain and optional immediate context over one shared GlContext.
 * Arguments are checked first, then the window is looked up, the GL context made on it, and the
 * device and swap chain built on that context. Outputs are filled only after everything has
 * succeeded, and each failure goes through Fail, which prints the cause and passes the result code
 * on.
 */
#include "Platform/Graphics/D3D11.h"

#include "Platform/Graphics/Device.h"
#include "Platform/Graphics/GlContext.h"
#include "Platform/Graphics/SwapChain.h"
#include "Platform/Window/SdlWindow.h"

#include <cstdio>
#include <string>

namespace
{
	HRESULT Fail(HRESULT aResult, const std::string& aCause)
	{
		std::fprintf(stderr, "Cannot create the Direct3D device: %s.\n", aCause.c_str());
		std::fflush(stderr);
		return aResult;
	}

	// The level the device runs at: the first asked for that it offers; it offers up to 11_0.
	bool ChooseFeatureLevel(const D3D_FEATURE_LEVEL* aFeatureLevels, UINT aFeatureLevelCount, D3D_FEATURE_LEVEL& aChosen)
	{
		// With no list to choose from, the highest level offered is taken.
		if (aFeatureLevels == nullptr || aFeatureLevelCount == 0)
		{
			aChosen = D3D_FEATURE_LEVEL_11_0;
			return true;
		}
		// The caller's order is its preference, and levels compare as numbers: from 11_1, 11_0,
		// 10_1 the first is too high, so 11_0 is chosen. A list with only 11_1 fails.
		for (UINT index = 0; index < aFeatureLevelCount; ++index)
		{
			if (aFeatureLevels[index] <= D3D_FEATURE_LEVEL_11_0)
			{
				aChosen = aFeatureLevels[index];
				return true;
			}
		}
		return false;
	}

	template <typename T>
	void Clear(T** anOutput)
	{
		if (anOutput != nullptr)
		{
			*anOutput = nullptr;
		}
	}
}

HRESULT D3D11CreateDeviceAndSwapChain(IDXGIAdapter* anAdapter, D3D_DRIVER_TYPE aDriverType, HMODULE /*aSoftware*/,
	UINT /*aFlags*/, const D3D_FEATURE_LEVEL* aFeatureLevels, UINT aFeatureLevelCount, UINT anSdkVersion,
	const DXGI_SWAP_CHAIN_DESC* aSwapChainDescription, IDXGISwapChain** aSwapChain, ID3D11Device** aDevice,
	D3D_FEATURE_LEVEL* aFeatureLevel, ID3D11DeviceContext** anImmediateContext)
{
	// Cleared before any check, so a failed call leaves these outputs null. The feature level is
	// written only on success.
	Clear(aSwapChain);
	Clear(aDevice);
	Clear(anImmediateContext);
	// An explicit adapter comes with the unknown driver type, and only then.
	const bool driverMatches =
		anAdapter != nullptr ? aDriverType == D3D_DRIVER_TYPE_UNKNOWN : aDriverType == D3D_DRIVER_TYPE_HARDWARE;
	if (!driverMatches || anSdkVersion != D3D11_SDK_VERSION)
	{
		return Fail(E_INVALIDARG, "the adapter, driver type or SDK version is not valid");
	}
	D3D_FEATURE_LEVEL featureLevel = D3D_FEATURE_LEVEL_11_0;
	if (!ChooseFeatureLevel(aFeatureLevels, aFeatureLevelCount, featureLevel))
	{
		return Fail(E_INVALIDARG, "none of the feature levels asked for is offered (11_0 at most)");
	}
	// The swap chain output is required, unlike the device, context and feature level outputs,
	// which may be null.
	if (aSwapChainDescription == nullptr || aSwapChain == nullptr)
	{
		return Fail(E_INVALIDARG, "a swap chain and its description are needed");
	}
	SDL_Window* const window = Platform::GetSdlWindow(aSwapChainDescription->OutputWindow);
	if (window == nullptr)
	{
		return Fail(E_INVALIDARG, "the swap chain has no window to draw into");
	}
	std::string error;
	std::shared_ptr<Platform::GlContext> glContext = Platform::GlContext::Create(window, error);
	if (glContext == nullptr)
	{
		return Fail(DXGI_ERROR_UNSUPPORTED, error);
	}

	Microsoft::WRL::ComPtr<Platform::Device> device;
	// Attach takes over the reference the new device starts with. From here an early return
	// releases it through the ComPtr.
	device.Attach(new Platform::Device(glContext, featureLevel));
	Platform::SwapChain* swapChain = nullptr;
	if (const HRESULT result = Platform::SwapChain::Create(*device.Get(), glContext, *aSwapChainDescription, &swapChain);
		FAILED(result))
	{
		return Fail(result, "the swap chain description is not valid");
	}
	*aSwapChain = swapChain;
	if (aFeatureLevel != nullptr)
	{
		*aFeatureLevel = featureLevel;
	}
	if (anImmediateContext != nullptr)
	{
		// Must come before Detach below, which empties the ComPtr this call goes through.
		device->GetImmediateContext(anImmediateContext);
	}
	if (aDevice != nullptr)
	{
		*aDevice = device.Detach();
	}
	return S_OK;
}
