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

#include <algorithm>
#include <string>

ThreadManager* ThreadManager::ourInstance = nullptr;

namespace
{
	const std::string ourCursorFile = "Sprites/cursor.cur";
	// A few seconds: a font let go too early is only made again.
	constexpr int ourFramesBetweenLettingGo = 300;
	// Enough for the screens a resize rebuilt to replace the old ones and for the frames that drew the
	// old ones to be drawn.
	constexpr int ourFramesForOldScreensToGo = 10;
}

ThreadManager::ThreadManager()
	: myFramesUntilLettingGo(ourFramesBetweenLettingGo)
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
		myFramesUntilLettingGo = std::min(myFramesUntilLettingGo, ourFramesForOldScreensToGo);
	}
	myActionManager->Update();
	myInputFocusStack->Update();
	myGameWorld.Update();
	LetGoOfWhatNoLongerServes();
	myLogicTimer.Update();
}

// Fonts no text holds any more: a closed menu's, or a size the window no longer has, 5 MB of glyph
// atlas each. When some went, the heap's freed pages go back too: the heap the game was written for
// does that by itself, this one keeps the freed pages that lie between live blocks. Only then, as
// walking the heap takes the logic thread 10 to 60 ms on two cores.
void ThreadManager::LetGoOfWhatNoLongerServes()
{
	if (--myFramesUntilLettingGo > 0)
	{
		return;
	}
	myFramesUntilLettingGo = ourFramesBetweenLettingGo;
	if (Vesk::Engine::GetInstance()->GetTextService()->ReleaseUnusedFonts() > 0)
	{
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
