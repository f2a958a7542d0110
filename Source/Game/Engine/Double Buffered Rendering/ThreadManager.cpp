#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/text/TextService.h"
#include "Platform/System/Assert.h"
#include "Platform/System/Heap.h"
#include "Platform/Window/WinUser.h"

#include <string>

ThreadManager* ThreadManager::ourInstance = nullptr;

namespace
{
	const std::string ourCursorFile = "Sprites/cursor.cur";
	// Enough for the screens a resize rebuilt to replace the old ones and for the frames that drew the
	// old ones to be drawn: a font still held then stays to the next scene change.
	constexpr int ourFramesForOldScreensToGo = 10;
	// A few seconds: a compaction costs a millisecond or two of the logic thread's wait.
	constexpr int ourFramesBetweenHeapCompactions = 300;
}

ThreadManager::ThreadManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

ThreadManager::~ThreadManager()
{
	ourInstance = nullptr;
}

void ThreadManager::Run(CommonUtilities::InputHandler* anInputHandler, CommonUtilities::XInputManager* anXInputManager,
	CommonUtilities::ActionManager* anActionManager, CommonUtilities::InputFocusStack* anInputFocusStack)
{
	LoadCursor();
	if (!myFrameRenderer.Init())
	{
		return;
	}
	myInputHandler = anInputHandler;
	myXInputManager = anXInputManager;
	myActionManager = anActionManager;
	myInputFocusStack = anInputFocusStack;

	myDebugger.Init();
	myGameWorld.Init();
	myDebugger.Update();
	SettleWindow();
	RenderLoop();
}

void ThreadManager::Quit()
{
	CU_ASSERT(ourInstance != nullptr);
	ourInstance->myFrameLoop.RequestQuit();
}

void ThreadManager::SetBeforePresent(const std::function<void()>& aHook)
{
	myBeforePresent = aHook;
}

void ThreadManager::SetAtBarrier(const std::function<void()>& aHook)
{
	myAtBarrier = aHook;
}

void ThreadManager::LoadCursor()
{
	// Resolved without the error-texture fallback, so that a missing cursor is reported under its own name.
	const std::string path = Vesk::FindAssetPath(ourCursorFile).value_or(ourCursorFile);
	myCursor = LoadCursorFromFileW(Vesk::NarrowToWide(path).c_str());
}

void ThreadManager::SettleWindow()
{
	if (myWindowManager.IsSettled())
	{
		return;
	}
	myWindowManager.Apply();
	Vesk::Engine::GetInstance()->HandleResize(false);
	myWindowManager.SetSettled();
}

void ThreadManager::RenderLoop()
{
	myFrameLoop.Run(
		{ [this] { return myWindowManager.IsSettled(); }, [this] { LogicFrame(); } },
		{ [this] { return RenderFrame(); }, [this] { HandOver(); }, [this] { FinishRenderFrame(); } });
}

void ThreadManager::LogicFrame()
{
	Vesk::Engine::GetInstance()->Tick();
	myLogicTimer.Reset();
	if (myWindowManager.NotifyResized())
	{
		myFramesUntilFontRelease = ourFramesForOldScreensToGo;
	}
	myActionManager->Update();
	myInputFocusStack->Update();
	myGameWorld.Update();
	ReleaseFontsOfOldScreens();
	GiveBackFreedPages();
	myLogicTimer.Update();
}

// Texts sized to the window load their fonts again at the new size; the old sizes' atlases (5 MB
// each) would otherwise stay until the next scene change, one set for every size the window had.
void ThreadManager::ReleaseFontsOfOldScreens()
{
	if (myFramesUntilFontRelease > 0 && --myFramesUntilFontRelease == 0)
	{
		Vesk::Engine::GetInstance()->GetTextService()->ReleaseUnusedFonts();
	}
}

// The heap the game was written for gives back what is freed; this one keeps every freed page that
// lies between live blocks. The driver's draw data moves through the heap frame by frame, so a long
// stay in one level would otherwise hold the highest mark of all its frames until the scene changes.
void ThreadManager::GiveBackFreedPages()
{
	if (++myFramesSinceHeapCompaction == ourFramesBetweenHeapCompactions)
	{
		myFramesSinceHeapCompaction = 0;
		HeapCompact(GetProcessHeap(), 0);
	}
}

bool ThreadManager::RenderFrame()
{
	myFrameRenderer.DrawShadows();
	if (!Vesk::Engine::GetInstance()->BeginFrame())
	{
		return false;
	}
	myRenderTimer.Reset();
	myRenderBuffer.Sort();
	SetCursor(myCursor);
	myFrameRenderer.Draw();
	myRenderTimer.Update();
	return true;
}

void ThreadManager::HandOver()
{
	// A size the window system gave the window is taken while the logic thread waits, so that its next
	// frame lays the screens out for it.
	if (Vesk::Engine::GetInstance()->IsResizePending())
	{
		myWindowManager.TakeOutsideSize();
	}
	myRenderBuffer.Swap();
	myDebugger.UpdateTimings(myLogicTimer.GetDeltaTime(), myRenderTimer.GetDeltaTime());
	myDebugger.Render();
	myDebugger.Update();
	myFrameRenderer.HandOver(mySceneLight);
	myInputHandler->Update();
	myXInputManager->Update();
	if (myAtBarrier)
	{
		myAtBarrier();
	}
}

void ThreadManager::FinishRenderFrame()
{
	Vesk::Engine* engine = Vesk::Engine::GetInstance();
	const bool windowPlaced = myWindowManager.Apply();
	if (myBeforePresent)
	{
		myBeforePresent();
	}
	engine->EndFrame();
	// The window manager reports only a fraction of the new size; the engine measures the real one.
	if (windowPlaced)
	{
		engine->HandleResize(false);
	}
	myWindowManager.SetSettled();
}
