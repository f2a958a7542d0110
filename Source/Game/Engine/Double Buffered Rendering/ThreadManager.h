#pragma once

#include "CommonUtilities/Other/Timer.h"
#include "Game/Engine/Double Buffered Rendering/FrameLoop.h"
#include "Game/Engine/Double Buffered Rendering/FrameRenderer.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/Other/Debugger.h"
#include "Platform/Window/WinTypes.h"

#include <functional>

namespace CommonUtilities
{
	class ActionManager;
	class InputFocusStack;
	class InputHandler;
	class XInputManager;
}

// Owns the frame: the main thread draws (the render loop) while a second thread runs the game (the
// logic loop), in lock-step through the frame loop's barrier.
class ThreadManager
{
public:
	ThreadManager();
	~ThreadManager();
	ThreadManager(const ThreadManager&) = delete;
	ThreadManager& operator=(const ThreadManager&) = delete;

	// Main thread. Sets the game up, runs both loops and returns when the game has ended and the
	// logic thread has been joined. A failure of either thread is rethrown here.
	void Run(CommonUtilities::InputHandler* anInputHandler, CommonUtilities::XInputManager* anXInputManager,
		CommonUtilities::ActionManager* anActionManager, CommonUtilities::InputFocusStack* anInputFocusStack);
	// Any thread; the menus call it on the logic thread. The game ends once the current logic frame
	// has been handed over to the render thread.
	static void Quit();

	// Main thread, each frame when it is drawn and about to be presented; a hook for tests.
	void SetBeforePresent(const std::function<void()>& aHook);
	// Main thread, each frame between the two meetings, while the logic thread waits; a hook for tests.
	void SetAtBarrier(const std::function<void()>& aHook);

private:
	static ThreadManager* ourInstance;

	void LoadCursor();
	void SettleWindow();
	void RenderLoop();
	void LogicFrame();
	void LetGoOfWhatNoLongerServes();
	bool RenderFrame();
	void HandOver();
	void FinishRenderFrame();

	GameWorld myGameWorld;
	RenderBuffer myRenderBuffer;
	SceneLight mySceneLight;
	Debugger myDebugger;
	WindowManager myWindowManager;
	CommonUtilities::InputHandler* myInputHandler = nullptr;
	CommonUtilities::XInputManager* myXInputManager = nullptr;
	CommonUtilities::ActionManager* myActionManager = nullptr;
	CommonUtilities::InputFocusStack* myInputFocusStack = nullptr;
	FrameLoop myFrameLoop;
	// Each measures its own thread's frame work alone, without the barrier waits; the render side
	// reads both between the meetings.
	CommonUtilities::Timer myLogicTimer;
	CommonUtilities::Timer myRenderTimer;
	FrameRenderer myFrameRenderer;
	HCURSOR myCursor = nullptr;
	int myFramesUntilLettingGo;
	std::function<void()> myBeforePresent;
	std::function<void()> myAtBarrier;
};
