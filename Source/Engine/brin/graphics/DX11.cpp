/*
 * Creates the Direct3D 11 device, context and swap chain for a window, and clears, binds and
 * presents its back buffer. The members own these objects, while the public statics are borrowed
 * pointers to them. Init sets the static device before it makes the targets, because DepthBuffer
 * creates its resources through it. Resize assigns new targets to the same member objects, so the
 * published target addresses stay valid.
 */
#include "Engine/brin/graphics/DX11.h"

#include "Engine/brin/graphics/ColorSpace.h"
#include "Engine/brin/WindowHandler.h"
#include "Platform/System/Assert.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace Vesk
{
	namespace
	{
		// Shown only by a device made with the debug layer.
		constexpr D3D11_MESSAGE_ID ourDeniedMessage = static_cast<D3D11_MESSAGE_ID>(3146081);

		bool IsPreferredVendor(const DXGI_ADAPTER_DESC& aDescription)
		{
			const std::wstring_view name(aDescription.Description);
			return name.find(L"NVIDIA") != std::wstring_view::npos || name.find(L"ATI") != std::wstring_view::npos;
		}

		void DenyDebugMessages(ID3D11Device* aDevice)
		{
			Microsoft::WRL::ComPtr<ID3D11InfoQueue> infoQueue;
			// A device without the debug layer has no info queue. That is only logged, and Init
			// carries on.
			if (FAILED(aDevice->QueryInterface(__uuidof(ID3D11InfoQueue), reinterpret_cast<void**>(infoQueue.GetAddressOf()))))
			{
				std::cerr << "Failed to get ID3D11InfoQueue interface. Make sure the debug layer is enabled.\n";
				return;
			}
			D3D11_MESSAGE_ID denied[] = { ourDeniedMessage };
			D3D11_INFO_QUEUE_FILTER filter{};
			filter.DenyList.NumIDs = 1;
			filter.DenyList.pIDList = denied;
			infoQueue->AddStorageFilterEntries(&filter);
		}
	}

	DX11::DX11()
	{
		// The statics can describe one device at a time, so a second instance may be made only
		// after the first is destroyed.
		CU_ASSERT(ourIsCreated == false && "IsCreated == false");
		ourIsCreated = true;
		Device = nullptr;
		Context = nullptr;
		SwapChain = nullptr;
		BackBuffer = nullptr;
		DepthBuffer = nullptr;
	}

	DX11::~DX11()
	{
		CU_ASSERT(ourIsCreated == true && "IsCreated == true");
		ourIsCreated = false;
		// The statics own nothing, so they are cleared before the members below release what they
		// point to.
		Device = nullptr;
		Context = nullptr;
		SwapChain = nullptr;
		BackBuffer = nullptr;
		DepthBuffer = nullptr;
		ourWindowHandler = nullptr;
		myDepthBuffer = Vesk::DepthBuffer{};
		myBackBuffer = RenderTarget{};
		mySwapChain.Reset();
		myContext.Reset();
		myDevice.Reset();
	}

	bool DX11::Init(WindowHandler* aWindowHandler)
	{
		ourWindowHandler = aWindowHandler;

		DXGI_SWAP_CHAIN_DESC description{};
		// With an sRGB back buffer the hardware encodes linear values as they are written, so
		// blending happens in linear space.
		description.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
		description.BufferDesc.ScanlineOrdering = DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED;
		description.BufferDesc.Scaling = DXGI_MODE_SCALING_UNSPECIFIED;
		description.SampleDesc = { 1, 0 };
		description.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
		description.BufferCount = 1;
		description.OutputWindow = aWindowHandler->GetWindowHandle();
		description.Windowed = TRUE;
		description.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;

		const Microsoft::WRL::ComPtr<IDXGIAdapter> adapter = FindBestAdapter();
		if (!adapter)
		{
			return false;
		}

		// GetAddressOf does not release what a pointer already holds, so a repeated Init would
		// leak the old objects without these resets.
		myContext.Reset();
		myDevice.Reset();
		mySwapChain.Reset();
		// An explicit adapter has to go with the UNKNOWN driver type; the call fails if a hardware
		// type is named as well.
		if (FAILED(D3D11CreateDeviceAndSwapChain(adapter.Get(), D3D_DRIVER_TYPE_UNKNOWN, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
				&description, mySwapChain.GetAddressOf(), myDevice.GetAddressOf(), nullptr, myContext.GetAddressOf())))
		{
			return false;
		}
		DenyDebugMessages(myDevice.Get());

		Device = myDevice.Get();
		Context = myContext.Get();
		SwapChain = mySwapChain.Get();
		if (!CreateTargets(true))
		{
			return false;
		}
		myBackBuffer.SetAsActiveTarget(&myDepthBuffer);
		PublishTargets();
		ourMainThread = std::this_thread::get_id();
		return true;
	}

	void DX11::BeginFrame(const CommonUtilities::Color& aClearColor)
	{
		// Clearing an sRGB target takes a linear colour, which the hardware encodes again, so the
		// colour given is the one that appears.
		const CommonUtilities::Color linear = SrgbToLinear(aClearColor);
		const float color[4] = { linear.r, linear.g, linear.b, linear.a };
		myBackBuffer.Clear(color);
		// Depth 1 is the farthest value. The depth buffer is cleared here even though it is not
		// bound for the start of the frame.
		myDepthBuffer.Clear(1.0f, 0);
		myBackBuffer.SetAsActiveTarget(nullptr);
	}

	void DX11::EndFrame(bool aVsync)
	{
		if (mySwapChain)
		{
			// An interval of 1 waits for the next vertical blank, while 0 presents without
			// waiting.
			mySwapChain->Present(aVsync ? 1 : 0, 0);
		}
	}

	bool DX11::Resize()
	{
		if (!myContext || !mySwapChain)
		{
			return false;
		}
		ID3D11RenderTargetView* const noTarget = nullptr;
		myContext->OMSetRenderTargets(1, &noTarget, nullptr);
		myContext->OMSetDepthStencilState(nullptr, 0);
		// Drops the bindings the context still holds, since a bound view would keep the old back
		// buffer alive. The rest of the pipeline state goes too, so whatever draws next has to set
		// its own.
		myContext->ClearState();

		// The swap chain resizes only when nothing else holds its buffer.
		myBackBuffer = RenderTarget{};
		// Direct3D can put off destroying released objects until the queued commands are
		// submitted, so the flush comes after the release and before the resize.
		myContext->Flush();
		// Zeros keep the buffer count and take the size from the window's client area; UNKNOWN
		// keeps the format.
		const bool resized = SUCCEEDED(mySwapChain->ResizeBuffers(0, 0, 0, DXGI_FORMAT_UNKNOWN, 0));
		// After a failure the buffer is the one from before, and the old depth buffer still fits it.
		const bool haveTargets = CreateTargets(resized);
		myBackBuffer.SetAsActiveTarget(&myDepthBuffer);
		return resized && haveTargets;
	}

	bool DX11::IsMainThread()
	{
		// Until Init has succeeded the stored id is the default one, which belongs to no running
		// thread, so the answer is false.
		return std::this_thread::get_id() == ourMainThread;
	}

	PixelSize DX11::GetResolution()
	{
		return ourWindowHandler != nullptr ? ourWindowHandler->GetInitialSize() : PixelSize{};
	}

	Microsoft::WRL::ComPtr<IDXGIAdapter> DX11::FindBestAdapter()
	{
		Microsoft::WRL::ComPtr<IDXGIFactory> factory;
		if (FAILED(CreateDXGIFactory(__uuidof(IDXGIFactory), reinterpret_cast<void**>(factory.GetAddressOf()))))
		{
			return nullptr;
		}

		std::vector<Microsoft::WRL::ComPtr<IDXGIAdapter>> adapters;
		std::vector<DXGI_ADAPTER_DESC> descriptions;
		Microsoft::WRL::ComPtr<IDXGIAdapter> adapter;
		for (UINT index = 0; factory->EnumAdapters(index, adapter.ReleaseAndGetAddressOf()) != DXGI_ERROR_NOT_FOUND; ++index)
		{
			DXGI_ADAPTER_DESC description{};
			// An adapter that yields no description still gets a zeroed entry, which keeps the two
			// lists in step by index.
			if (adapter)
			{
				adapter->GetDesc(&description);
			}
			adapters.push_back(adapter);
			descriptions.push_back(description);
		}
		if (adapters.empty())
		{
			return nullptr;
		}

		std::size_t chosen = 0;
		std::size_t bestMemory = 0;
		for (std::size_t index = 0; index < adapters.size(); ++index)
		{
			// Memory is compared in whole mebibytes, so 8 GiB counts as 8192. The strict
			// comparison lets the earlier adapter win a tie, and one with less than a mebibyte
			// cannot displace the first adapter.
			const std::size_t memory = descriptions[index].DedicatedVideoMemory >> 20;
			if (IsPreferredVendor(descriptions[index]) && memory > bestMemory)
			{
				chosen = index;
				bestMemory = memory;
			}
		}

		DXGI_ADAPTER_DESC chosenDescription{};
		if (!adapters[chosen] || FAILED(adapters[chosen]->GetDesc(&chosenDescription)))
		{
			return nullptr;
		}
		return adapters[chosen];
	}

	bool DX11::CreateTargets(bool aWithDepthBuffer)
	{
		Microsoft::WRL::ComPtr<ID3D11Texture2D> buffer;
		if (FAILED(mySwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(buffer.GetAddressOf()))) || !buffer)
		{
			return false;
		}
		myBackBuffer = RenderTarget::Create(buffer.Get());
		if (aWithDepthBuffer)
		{
			// The size comes from the swap chain's buffer rather than from the window, because a
			// depth view has to match the colour target it is bound with.
			D3D11_TEXTURE2D_DESC description{};
			buffer->GetDesc(&description);
			myDepthBuffer = Vesk::DepthBuffer::Create(description.Width, description.Height);
		}
		return true;
	}

	void DX11::PublishTargets()
	{
		BackBuffer = &myBackBuffer;
		DepthBuffer = &myDepthBuffer;
	}
}
