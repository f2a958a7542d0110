#pragma once

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"

// The services a game world runs on without a window: made before the world that uses them and
// taken down after it, so a holder declares them ahead of its scene and world.
class HeadlessServices
{
public:
	// The frame's input, read as the logic thread reads it before the world's update.
	void ReadInput()
	{
		myInput.Update();
		myPads.Update();
		CommonUtilities::ActionManager::Update();
		CommonUtilities::InputFocusStack::Update();
	}

	// One whole logic frame of the world, its input read first and its drawing lists handed over last.
	void StepWorld(GameWorld& aWorld, const float& aDelta)
	{
		Vesk::Time::Update(aDelta);
		ReadInput();
		aWorld.Update();
		myRenderBuffer.Swap();
	}

	CommonUtilities::InputHandler& GetInput() { return myInput; }
	RenderBuffer& GetRenderBuffer() { return myRenderBuffer; }

private:
	Debugger myDebugger;
	JsonParser myParser;
	CommonUtilities::InputHandler myInput{ nullptr };
	CommonUtilities::XInputManager myPads;
	CommonUtilities::ActionManager myActions;
	CommonUtilities::InputFocusStack myFocus;
	RenderBuffer myRenderBuffer;
	// The game world sets the windowed size the game asks for.
	WindowManager myWindowManager;
};
