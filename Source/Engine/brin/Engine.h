#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Engine/brin/StepTimer.h"
#include "Engine/brin/Time.h"
#include "Platform/Graphics/ShaderReports.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Vesk
{
	class DX11;
	class EngineCallbackRegistry;
	class FileWatcher;
	class GraphicsEngine;
	class TextService;
	class TextureManager;
	class WindowHandler;

	// The one engine of the process: owns the window, the device, the renderer's services, the
	// file watcher, the step timer and the game clock.
	class Engine
	{
	public:
		// False when an engine already exists; otherwise creates it and reports whether every
		// service started. The engine stays (and must be shut down) even when the start failed.
		// Messages still waiting in the thread's queue from before are discarded, never handled.
		static bool Start(const EngineCreateParameters& aParameters);
		// Safe without an engine.
		static void Shutdown();
		// The engine, or null before Start and after Shutdown.
		static Engine* GetInstance();

		~Engine();
		Engine(const Engine&) = delete;
		Engine& operator=(const Engine&) = delete;

		// Main thread, once per rendered frame. False once the quit message has been seen.
		bool BeginFrame();
		void EndFrame();
		// Logic thread, once per logic frame.
		void Tick();
		void StepUpdate();
		// Before the logic thread runs: every logic frame then counts this many seconds, however
		// long it took; 0 keeps the real clock.
		void SetConstantStep(float aSeconds);

		// Measures the client area and rebuilds the back buffer and the viewport from it, with bars
		// that keep the target aspect when anApplyLetterbox or the letterbox option is set.
		void HandleResize(bool anApplyLetterbox);
		void SetResolution(const PixelSize& aSize, bool aResizeWindow);
		void SetTargetSize(const PixelSize& aSize);
		void SetClearColor(const CommonUtilities::Color& aColor);
		void SetViewport(float aTopLeftX, float aTopLeftY, float aWidth, float aHeight, float aMinDepth, float aMaxDepth,
			bool aResizeRenderSize);
		// The window procedure marks a resize to be handled at the end of the frame.
		void SetResizePending();
		// Main thread: the window changed size since the last resize handling.
		bool IsResizePending() const;

		HWND* GetHWND() const;
		const PixelSize& GetWindowSize() const;
		const PixelSize& GetRenderSize() const;
		// The render size for threads other than the render thread, which resizes it.
		PixelSize GetRenderSizeFromAnyThread() const;
		const PixelSize& GetTargetSize() const;
		const CommonUtilities::Color& GetClearColor() const;
		const EngineCreateParameters& GetParameters() const;
		float GetTotalTime() const;
		float GetStepDelta() const;
		bool IsDebugFeatureOn(uint32_t aFeature) const;

		WindowHandler* GetWindowHandler() const;
		DX11* GetDX11() const;
		GraphicsEngine* GetGraphicsEngine() const;
		TextureManager* GetTextureManager() const;
		TextService* GetTextService() const;
		FileWatcher* GetFileWatcher() const;
		const StepTimer& GetStepTimer() const;

	private:
		void StoreRenderSize(const PixelSize& aSize);
		explicit Engine(const EngineCreateParameters& aParameters);

		bool Init();
		bool FailStart(const char* aReason);
		// False, with everything left as it was, when the swap chain could not follow the window.
		bool ResizeBackBuffer();

		static Engine* ourInstance;

		// First, so that it outlasts every service that makes shaders.
		Platform::ShaderReports myShaderReports;
		std::unique_ptr<WindowHandler> myWindowHandler;
		std::unique_ptr<DX11> myDX11;
		std::unique_ptr<GraphicsEngine> myGraphicsEngine;
		std::unique_ptr<TextureManager> myTextureManager;
		std::unique_ptr<TextService> myTextService;
		EngineCreateParameters myParameters;
		// The render size packed as width << 32 | height, for other threads.
		std::atomic<uint64_t> mySharedRenderSize = 0;
		std::unique_ptr<EngineCallbackRegistry> myCallbackRegistry;
		std::unique_ptr<FileWatcher> myFileWatcher;
		bool myResizePending = false;
		// Written by the logic thread's tick, read by the render thread.
		std::atomic<float> myTotalTime = 0.0f;
		std::atomic<float> myStepDelta = 0.0f;
		StepTimer myStepTimer;
		Time myTime;
		bool myQuitSeen = false;
	};
}
