/*
 * Runs the engine's life: Start creates the single instance and Init brings up window, device and
 * services in turn, each step relying on the ones before. In a frame, BeginFrame handles window
 * messages and file changes before the device begins, and EndFrame finishes the device's frame
 * before it handles a marked resize. The logic thread enters through Tick and publishes its times
 * through atomics. Render size changes go through StoreRenderSize, which keeps the plain copy and
 * the packed atomic copy equal.
 */
#include "Engine/brin/Engine.h"

#include "Engine/brin/EngineCallbackRegistry.h"
#include "Engine/brin/EngineParameters.h"
#include "Engine/brin/FileWatcher.h"
#include "Engine/brin/Letterbox.h"
#include "Engine/brin/WindowHandler.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/settings/settings.h"
#include "Engine/brin/text/TextService.h"
#include "Platform/System/Assert.h"
#include "Platform/Window/WinUser.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Vesk
{
	namespace
	{
		// The thread's queue outlives every run: a start that failed once its window existed leaves
		// the quit request of that window's destruction there, which would end the next run at once.
		void DiscardWaitingMessages()
		{
			MSG message{};
			while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
			{
			}
		}
	}

	Engine* Engine::ourInstance = nullptr;

	bool Engine::Start(const EngineCreateParameters& aParameters)
	{
		if (ourInstance != nullptr)
		{
			// Returns before the queue is drained, so a refused second start takes no messages
			// from the running engine.
			return false;
		}
		DiscardWaitingMessages();
		// Assigned before Init runs, so GetInstance already answers while the services start,
		// though not yet inside the constructor.
		ourInstance = new Engine(aParameters);
		return ourInstance->Init();
	}

	void Engine::Shutdown()
	{
		// The pointer stays set until the destructor has finished, so code running during the
		// teardown can still call GetInstance.
		delete ourInstance;
		ourInstance = nullptr;
	}

	Engine* Engine::GetInstance()
	{
		return ourInstance;
	}

	Engine::Engine(const EngineCreateParameters& aParameters)
		: myParameters(MergeParameters(aParameters, GetSettings()))
		, myCallbackRegistry(std::make_unique<EngineCallbackRegistry>())
	{
		// The merge filled only the plain render size; without this call other threads would read
		// 0 by 0.
		StoreRenderSize(myParameters.renderSize);
		// Read from aParameters because the merged copy leaves both extra callbacks empty.
		myCallbackRegistry->AddToFirstList(aParameters.extraCallback1);
		myCallbackRegistry->AddToSecondList(aParameters.extraCallback2);
	}

	Engine::~Engine()
	{
		// The order matters: the watcher's destructor joins its polling thread, the graphics
		// services go before the device, and the window goes last.
		ModelFactory::Release();
		myFileWatcher.reset();
		myCallbackRegistry.reset();
		myTextService.reset();
		myTextureManager.reset();
		myGraphicsEngine.reset();
		myDX11.reset();
		myWindowHandler.reset();
	}

	bool Engine::Init()
	{
		myFileWatcher = std::make_unique<FileWatcher>(IsDebugFeatureOn(DebugFeature::FileWatcher));

		myWindowHandler = std::make_unique<WindowHandler>();
		if (!myWindowHandler->Init(myParameters, &myParameters.hInstance, &myParameters.hwnd))
		{
			return FailStart("the window could not be created");
		}

		myDX11 = std::make_unique<DX11>();
		if (!myDX11->Init(myWindowHandler.get()))
		{
			// Closes the window at once, because the failed engine object itself lives on until
			// Shutdown.
			myWindowHandler->DestroyWindow();
			return FailStart("no graphics device with OpenGL 4.5 could be created for the window");
		}

		myGraphicsEngine = std::make_unique<GraphicsEngine>();
		if (!myGraphicsEngine->Init())
		{
			myWindowHandler->DestroyWindow();
			return FailStart("the graphics engine could not be initialised");
		}

		myTextureManager = std::make_unique<TextureManager>();
		myTextureManager->Init();
		myTextService = std::make_unique<TextService>();
		myTextService->Init();
		return true;
	}

	bool Engine::FailStart(const char* aReason)
	{
		std::cerr << "The engine cannot start: " << aReason << ".\n";
		return false;
	}

	bool Engine::BeginFrame()
	{
		// The quit message is removed from the queue when it is read, so this flag is what makes
		// later calls return false as well.
		if (myQuitSeen)
		{
			return false;
		}
		MSG message{};
		while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
		{
			if (message.message == WM_QUIT)
			{
				myQuitSeen = true;
				return false;
			}
			TranslateMessage(&message);
			DispatchMessageW(&message);
		}

		// Callbacks for changed files run here on the main thread, before the device starts the
		// frame.
		myFileWatcher->FlushChanges();
		myDX11->BeginFrame(myParameters.clearColor);
		if (myGraphicsEngine)
		{
			myGraphicsEngine->GetGraphicsStateStack().BeginFrame();
		}
		// The finished frame's count is saved before the counter restarts; the other order would
		// always report 0.
		DX11::ourLastFrameDrawCallCount = DX11::ourDrawCallCount;
		DX11::ourDrawCallCount = 0;
		return true;
	}

	void Engine::EndFrame()
	{
		myDX11->EndFrame(myParameters.enableVsync);
		// Waits until the frame has ended, so the back buffer is not rebuilt while it is being
		// drawn to.
		if (myResizePending)
		{
			HandleResize(false);
		}
	}

	void Engine::Tick()
	{
		myStepTimer.Tick([this] { StepUpdate(); });
	}

	void Engine::SetConstantStep(float aSeconds)
	{
		CU_ASSERT(aSeconds >= 0.0f && "A logic frame cannot last less than nothing");
		// Rounds to the nearest tick instead of cutting, so a product just below a whole tick does
		// not lose one. A negative value has no valid unsigned tick count, hence the assert.
		myStepTimer.SetConstantDelta(static_cast<uint64_t>(std::llround(static_cast<double>(aSeconds) * StepTimer::TicksPerSecond)));
	}

	void Engine::StepUpdate()
	{
		const float delta = static_cast<float>(static_cast<double>(myStepTimer.GetElapsedTicks()) / StepTimer::TicksPerSecond);
		myStepDelta.store(delta);
		// A separate load and store is enough while the logic thread is the only writer; a second
		// writer could lose an addition.
		myTotalTime.store(myTotalTime.load() + delta);
		Time::Update(delta);
	}

	void Engine::HandleResize(bool anApplyLetterbox)
	{
		// Cleared first because ResizeBackBuffer sets it again on failure; clearing it at the end
		// would cancel that retry.
		myResizePending = false;
		RECT client{};
		if (myParameters.hwnd == nullptr || !GetClientRect(*myParameters.hwnd, &client))
		{
			return;
		}
		// Clamped at 0 before the cast, since a negative difference would wrap to a huge unsigned
		// size.
		const PixelSize clientSize{ static_cast<uint32_t>(std::max(client.right - client.left, 0)),
			static_cast<uint32_t>(std::max(client.bottom - client.top, 0)) };
		// A minimised window has no client area; the restore brings its own size message.
		if (clientSize.width == 0 || clientSize.height == 0)
		{
			return;
		}

		if (anApplyLetterbox || myParameters.useLetterboxAndPillarbox)
		{
			const PictureRect picture = ComputeLetterbox(clientSize, myParameters.targetSize);
			// The last argument makes the picture's size, not the client area's, the stored window
			// and render size. A 1000 by 1000 client with a 1280 by 720 target gives a 1000 by
			// 562.5 picture, stored as 1000 by 562.
			SetViewport(picture.x, picture.y, picture.width, picture.height, 0.0f, 1.0f, true);
			return;
		}

		// Sizes are stored only after the back buffer has followed, so a failure leaves them at
		// their old values.
		if (!ResizeBackBuffer())
		{
			return;
		}
		myParameters.windowSize = clientSize;
		StoreRenderSize(clientSize);
		if (myGraphicsEngine)
		{
			SetViewport(0.0f, 0.0f, static_cast<float>(clientSize.width), static_cast<float>(clientSize.height), 0.0f, 1.0f, false);
		}
	}

	void Engine::SetResolution(const PixelSize& aSize, bool aResizeWindow)
	{
		myParameters.windowSize = aSize;
		StoreRenderSize(aSize);
		if (aResizeWindow)
		{
			myWindowHandler->SetResolution(aSize);
		}
		// The result can be ignored: a failure marks the resize as pending, and EndFrame then
		// measures the client area again.
		ResizeBackBuffer();
	}

	void Engine::SetTargetSize(const PixelSize& aSize)
	{
		myParameters.targetSize = aSize;
	}

	void Engine::SetClearColor(const CommonUtilities::Color& aColor)
	{
		myParameters.clearColor = aColor;
	}

	void Engine::SetViewport(float aTopLeftX, float aTopLeftY, float aWidth, float aHeight, float aMinDepth, float aMaxDepth,
		bool aResizeRenderSize)
	{
		if (!myGraphicsEngine)
		{
			return;
		}
		if (aResizeRenderSize)
		{
			// Comes before the viewport is set, because the rebuild binds the back buffer again.
			// On failure the viewport and sizes stay unchanged.
			if (!ResizeBackBuffer())
			{
				return;
			}
			const PixelSize size{ static_cast<uint32_t>(aWidth), static_cast<uint32_t>(aHeight) };
			myParameters.windowSize = size;
			StoreRenderSize(size);
		}
		// Kept with the back buffer, so that every later binding of it shows the same picture area.
		const D3D11_VIEWPORT viewport{ aTopLeftX, aTopLeftY, aWidth, aHeight, aMinDepth, aMaxDepth };
		DX11::BackBuffer->SetViewport(viewport);
		// Also set on the context, so that it applies now and not just from the next binding.
		DX11::Context->RSSetViewports(1, &viewport);
	}

	bool Engine::ResizeBackBuffer()
	{
		if (!myDX11 || !myDX11->Resize())
		{
			// The old targets stay in place; the next frame tries again.
			myResizePending = true;
			return false;
		}
		DX11::BackBuffer->SetAsActiveTarget(nullptr);
		return true;
	}

	void Engine::SetResizePending()
	{
		// Only a flag, so several size messages within one frame lead to a single rebuild.
		myResizePending = true;
	}

	bool Engine::IsResizePending() const
	{
		return myResizePending;
	}

	HWND* Engine::GetHWND() const
	{
		return myParameters.hwnd;
	}

	const PixelSize& Engine::GetWindowSize() const
	{
		return myParameters.windowSize;
	}

	const PixelSize& Engine::GetRenderSize() const
	{
		return myParameters.renderSize;
	}

	PixelSize Engine::GetRenderSizeFromAnyThread() const
	{
		// One load yields both sides, so a reader never pairs the width of one resize with the
		// height of another.
		const uint64_t packed = mySharedRenderSize.load();
		return { static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed) };
	}

	void Engine::StoreRenderSize(const PixelSize& aSize)
	{
		myParameters.renderSize = aSize;
		// The width is widened before the shift, because shifting a 32-bit value by 32 is
		// undefined.
		mySharedRenderSize = static_cast<uint64_t>(aSize.width) << 32 | aSize.height;
	}

	const PixelSize& Engine::GetTargetSize() const
	{
		return myParameters.targetSize;
	}

	const CommonUtilities::Color& Engine::GetClearColor() const
	{
		return myParameters.clearColor;
	}

	const EngineCreateParameters& Engine::GetParameters() const
	{
		return myParameters;
	}

	float Engine::GetTotalTime() const
	{
		return myTotalTime.load();
	}

	float Engine::GetStepDelta() const
	{
		// Read separately from the total time: StepUpdate stores the delta first, so another
		// thread may briefly see a new delta beside the old total.
		return myStepDelta.load();
	}

	bool Engine::IsDebugFeatureOn(uint32_t aFeature) const
	{
		// A mask of 3 turns on every feature, while 512 lies above the low nine bits and turns on
		// neither named one.
		return IsDebugFeatureInMask(myParameters.debugFeatures, aFeature);
	}

	// The engine keeps ownership of what the service getters return. After a failed start,
	// services that Init did not reach are null.
	WindowHandler* Engine::GetWindowHandler() const
	{
		return myWindowHandler.get();
	}

	DX11* Engine::GetDX11() const
	{
		return myDX11.get();
	}

	GraphicsEngine* Engine::GetGraphicsEngine() const
	{
		return myGraphicsEngine.get();
	}

	TextureManager* Engine::GetTextureManager() const
	{
		return myTextureManager.get();
	}

	TextService* Engine::GetTextService() const
	{
		return myTextService.get();
	}

	FileWatcher* Engine::GetFileWatcher() const
	{
		return myFileWatcher.get();
	}

	const StepTimer& Engine::GetStepTimer() const
	{
		return myStepTimer;
	}
}
