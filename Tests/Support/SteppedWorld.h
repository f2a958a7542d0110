#pragma once

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "CommonUtilities/Math/Random.h"
#include "CursorShown.h"
#include "EmptyScene.h"
#include "EngineSession.h"
#include "Engine/brin/graphics/DX11.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Double Buffered Rendering/FrameRenderer.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Platform/Graphics/ReadBack.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinUser.h"
#include "ScopedWorkingDirectory.h"
#include "VirtualPad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SteppedWorldOptions
{
	// Seconds every step counts.
	float delta = 1.0f / 60.0f;
	// The window's client size, which is also the render size and the windowed size the game asks for.
	Vesk::PixelSize windowSize{ 640, 360 };
	// The game's working folder: the data folder, or a mirror of it that a test changes.
	std::filesystem::path dataFolder = TARNWICK_DATA_DIR;
	std::uint32_t randomSeed = 1;
	// Scenes that build nothing, for a test that builds its own world, in place of the game's.
	bool emptyScenes = false;
};

// The whole game world, set up as the game sets it up and stepped on the test's thread at a fixed
// delta: each step is the render loop's input snapshot, a logic frame and the hand-over, in the
// frame loop's order, without its threads. Input arrives as the window's messages and through a
// virtual gamepad; what the audio manager is asked to play is recorded; Draw renders the records of
// the last step as the render loop would, on a real engine on the offscreen display.
//
//   SteppedWorld world;
//   world.HoldKey('W');
//   world.Step(30);
//   const Platform::Pixels picture = world.Draw();
class SteppedWorld
{
public:
	explicit SteppedWorld(const SteppedWorldOptions& someOptions = {}) : myEngine(MakeEngineParameters(someOptions)),
		myDataFolder(someOptions.dataFolder)
	{
		ResetCursorDisplayCount();
		Vesk::Engine& engine = myEngine.Get();
		engine.SetConstantStep(someOptions.delta);
		CommonUtilities::SeedRandomEngine(someOptions.randomSeed);
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { myPlayedSounds.push_back(aRequest); });
		EXPECT_TRUE(myRenderer.Init());
		myDebugger.Init();
		if (someOptions.emptyScenes)
		{
			myWorld.Init(MakeEmptyScenes());
		}
		else
		{
			myWorld.Init();
		}
		myDebugger.Update();
		// The window keeps the test's size: the game's own windowed size and full screen would move it.
		myWindowManager.SetFullscreen(false);
		WindowManager::SetWindowedSize(someOptions.windowSize.width, someOptions.windowSize.height);
		myWindowManager.Apply();
		engine.HandleResize(false);
		myWindowManager.SetSettled();
	}

	SteppedWorld(const SteppedWorld&) = delete;
	SteppedWorld& operator=(const SteppedWorld&) = delete;

	void Step(const int aFrameCount = 1)
	{
		for (int frame = 0; frame < aFrameCount; ++frame)
		{
			StepOnce();
		}
	}

	// Virtual-key codes; the mouse buttons (VK_LBUTTON and the others) arrive as button messages.
	void HoldKey(const CommonUtilities::Key aKey) { SendKey(aKey, true); }
	void ReleaseKey(const CommonUtilities::Key aKey) { SendKey(aKey, false); }
	// Down for the next step only: one press, then the release.
	void PressKey(const CommonUtilities::Key aKey)
	{
		HoldKey(aKey);
		myKeysToRelease.push_back(aKey);
	}

	// Client pixels from the bottom-left corner, y up, as the game reads the mouse.
	void MoveMouse(const CommonUtilities::Vector2f& aPosition)
	{
		RECT client{};
		GetClientRect(*myEngine.Get().GetHWND(), &client);
		const int fromTop = client.bottom - static_cast<int>(aPosition.y);
		myInput.HandleMessage(WM_MOUSEMOVE, 0,
			MAKELPARAM(static_cast<WORD>(static_cast<int>(aPosition.x)), static_cast<WORD>(fromTop)));
	}

	// Whole notches; positive away from the player.
	void TurnWheel(const int aNotches)
	{
		myInput.HandleMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(aNotches * WHEEL_DELTA)), 0);
	}

	// The gamepad in slot 0, attached at the first call. Its buttons and axes reach the game at the
	// next step, through the same path as a real pad's.
	VirtualPad& GetPad() { return AttachPadInSlotZero(myPad); }

	// The last step's records drawn as the render loop draws a frame, and read back.
	Platform::Pixels Draw()
	{
		Vesk::Engine& engine = myEngine.Get();
		myRenderer.DrawShadows();
		if (!engine.BeginFrame())
		{
			ADD_FAILURE() << "the engine has seen the quit message";
			return {};
		}
		myRenderBuffer.Sort();
		myRenderer.Draw();
		Platform::Pixels picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
		engine.EndFrame();
		return picture;
	}

	// Every PlaySound call since the start, in order.
	const std::vector<SoundRequest>& PlayedSounds() const { return myPlayedSounds; }
	// The calls since the last take.
	std::vector<SoundRequest> TakePlayedSounds()
	{
		std::vector<SoundRequest> taken;
		taken.swap(myPlayedSounds);
		return taken;
	}

private:
	static Vesk::EngineCreateParameters MakeEngineParameters(const SteppedWorldOptions& someOptions)
	{
		Vesk::EngineCreateParameters parameters;
		parameters.windowSize = someOptions.windowSize;
		parameters.renderSize = someOptions.windowSize;
		parameters.targetSize = someOptions.windowSize;
		parameters.windowStyle = 0;
		parameters.title = L"Stepped world";
		return parameters;
	}

	void StepOnce()
	{
		// The render loop's snapshot of the devices, taken before the logic frame that reads it.
		myInput.Update();
		myPads.Update();

		myEngine.Get().Tick();
		myWindowManager.NotifyResized();
		CommonUtilities::ActionManager::Update();
		CommonUtilities::InputFocusStack::Update();
		myWorld.Update();

		myRenderBuffer.Swap();
		myDebugger.Render();
		myDebugger.Update();
		myRenderer.HandOver(myLight);

		for (const CommonUtilities::Key key : myKeysToRelease)
		{
			ReleaseKey(key);
		}
		myKeysToRelease.clear();
	}

	void SendKey(const CommonUtilities::Key aKey, const bool aDown)
	{
		switch (aKey)
		{
		case VK_LBUTTON:
			myInput.HandleMessage(aDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
			return;
		case VK_RBUTTON:
			myInput.HandleMessage(aDown ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, 0);
			return;
		case VK_MBUTTON:
			myInput.HandleMessage(aDown ? WM_MBUTTONDOWN : WM_MBUTTONUP, 0, 0);
			return;
		case VK_XBUTTON1:
		case VK_XBUTTON2:
			myInput.HandleMessage(aDown ? WM_XBUTTONDOWN : WM_XBUTTONUP,
				MAKEWPARAM(0, aKey == VK_XBUTTON1 ? XBUTTON1 : XBUTTON2), 0);
			return;
		default:
			myInput.HandleMessage(aDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(aKey), 0);
		}
	}

	EngineSession myEngine;
	ScopedWorkingDirectory myDataFolder;
	JsonParser myParser;
	CommonUtilities::InputHandler myInput{ *myEngine.Get().GetHWND() };
	CommonUtilities::XInputManager myPads;
	CommonUtilities::ActionManager myActions;
	CommonUtilities::InputFocusStack myFocusStack;
	// Outlives the world, whose objects may play sounds as they go.
	std::vector<SoundRequest> myPlayedSounds;
	// Made before the services it uses and taken down after them, as in the render loop.
	SceneLight myLight;
	GameWorld myWorld;
	RenderBuffer myRenderBuffer;
	Debugger myDebugger;
	WindowManager myWindowManager;
	FrameRenderer myRenderer;
	std::optional<VirtualPad> myPad;
	std::vector<CommonUtilities::Key> myKeysToRelease;
};
