#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Engine/brin/graphics/DepthBuffer.h"
#include "Engine/brin/graphics/RenderTarget.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <thread>

namespace Vesk
{
	class WindowHandler;

	// The device, its immediate context and the window's swap chain, with the back-buffer target
	// and the main depth buffer. One per process; everything that draws reaches it through the statics.
	class DX11
	{
	public:
		static inline ID3D11Device* Device = nullptr;
		static inline ID3D11DeviceContext* Context = nullptr;
		static inline IDXGISwapChain* SwapChain = nullptr;
		static inline RenderTarget* BackBuffer = nullptr;
		static inline Vesk::DepthBuffer* DepthBuffer = nullptr;

		// Every drawer adds one per draw call; BeginFrame moves the count to the last frame's.
		static inline uint32_t ourDrawCallCount = 0;
		static inline uint32_t ourLastFrameDrawCallCount = 0;

		DX11();
		~DX11();
		DX11(const DX11&) = delete;
		DX11& operator=(const DX11&) = delete;

		// The calling thread becomes the render thread.
		bool Init(WindowHandler* aWindowHandler);
		// Clears to aClearColor, given in sRGB, and binds the back buffer without depth.
		void BeginFrame(const CommonUtilities::Color& aClearColor);
		void EndFrame(bool aVsync);
		// Follows the window's client size. On failure the previous targets stay in place.
		bool Resize();

		static bool IsMainThread();
		// The window's size at start; resizes do not change it.
		static PixelSize GetResolution();
		// The adapter with the most dedicated memory among those of the two big vendors, else the
		// first one; null when there is none.
		static Microsoft::WRL::ComPtr<IDXGIAdapter> FindBestAdapter();

	private:
		// A new back buffer on the swap chain's buffer, and a depth buffer of its size when asked for.
		bool CreateTargets(bool aWithDepthBuffer);
		void PublishTargets();

		static inline bool ourIsCreated = false;
		static inline WindowHandler* ourWindowHandler = nullptr;
		static inline std::thread::id ourMainThread;

		Microsoft::WRL::ComPtr<ID3D11Device> myDevice;
		Microsoft::WRL::ComPtr<ID3D11DeviceContext> myContext;
		Microsoft::WRL::ComPtr<IDXGISwapChain> mySwapChain;
		RenderTarget myBackBuffer;
		Vesk::DepthBuffer myDepthBuffer;
	};
}
