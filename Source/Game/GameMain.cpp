/*
 * Brings the game up in layers held by local objects: the engine guard, then the input devices,
 * then the managers that run the loop. Leaving by return or by exception destroys them in reverse
 * order, so each layer goes before the one it was built on. The input pointers sit at file level
 * because the window callback is a free function whose arguments carry no game object.
 */
#include "Game/GameMain.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/settings/settings.h"
#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Platform/System/ConsolePause.h"
#include "Platform/Window/WinUser.h"

#include <exception>
#include <iostream>

namespace
{
	// Null except while an InputDevices object lives; the window callback relies on that to tell
	// whether input can be handled.
	CommonUtilities::InputHandler* ourInputHandler = nullptr;
	CommonUtilities::XInputManager* ourXInputManager = nullptr;
	CommonUtilities::ActionManager* ourActionManager = nullptr;
	CommonUtilities::InputFocusStack* ourInputFocusStack = nullptr;

	// Messages can arrive while no input handler exists (window creation, a failed engine start,
	// shut-down); those go on to the engine's own handling untouched.
	int64_t WndProcHook(HWND, uint32_t aMessage, uint64_t aWParam, int64_t anLParam)
	{
		// The null test must come first, since it keeps HandleMessage from being called without a
		// handler.
		const bool handled = ourInputHandler != nullptr && ourInputHandler->HandleMessage(aMessage, aWParam, anLParam);
		if (!handled && aMessage == WM_DESTROY)
		{
			PostQuitMessage(0);
		}
		return 0;
	}

	// The input singletons, created in order with the engine's window and destroyed in the same
	// order, each pointer cleared before its object goes.
	class InputDevices
	{
	public:
		explicit InputDevices(HWND aWindow)
		{
			ourInputHandler = new CommonUtilities::InputHandler(aWindow);
			ourXInputManager = new CommonUtilities::XInputManager();
			ourActionManager = new CommonUtilities::ActionManager();
			ourInputFocusStack = new CommonUtilities::InputFocusStack();
		}

		~InputDevices()
		{
			Delete(ourInputHandler);
			Delete(ourXInputManager);
			Delete(ourActionManager);
			Delete(ourInputFocusStack);
		}

		InputDevices(const InputDevices&) = delete;
		InputDevices& operator=(const InputDevices&) = delete;

	private:
		// Takes the pointer by reference so that the file-level variable itself becomes null; a
		// message arriving during the delete then finds no handler.
		template <typename T>
		static void Delete(T*& aPointer)
		{
			T* object = aPointer;
			aPointer = nullptr;
			delete object;
		}
	};

	Vesk::EngineCreateParameters MakeStartParameters()
	{
		Vesk::EngineCreateParameters parameters;
		parameters.windowStyle = 1;
		parameters.title = L"Tarnwick";
		parameters.windowCallback = &WndProcHook;
		parameters.debugFeatures = Vesk::DebugFeature::FileWatcher;
		return parameters;
	}

	// Needs a started engine and live input devices. The parser is declared before the thread
	// manager and is therefore destroyed after it.
	void RunGame(const GameMainHooks& someHooks)
	{
		JsonParser jsonParser;
		ThreadManager threadManager;
		threadManager.SetBeforePresent(someHooks.beforePresent);
		threadManager.SetAtBarrier(someHooks.atBarrier);
		Vesk::Engine::GetInstance()->SetConstantStep(someHooks.fixedStep);
		// Tests whether a seed was given, not its value, so a seed of 0 is used too. Seeding comes
		// before beforeRun, so random numbers drawn in that hook already follow the seed.
		if (someHooks.randomSeed)
		{
			CommonUtilities::SeedRandomEngine(*someHooks.randomSeed);
		}
		if (someHooks.beforeRun)
		{
			someHooks.beforeRun();
		}
		threadManager.Run(ourInputHandler, ourXInputManager, ourActionManager, ourInputFocusStack);
	}

	// Returns the exit code, so a caller can report and leave in one statement.
	int ReportFailure(const char* aWhat)
	{
		std::cerr << "Tarnwick stopped: " << aWhat << std::endl;
		return 1;
	}

	// Takes the engine down however the run ends, after everything made on top of it.
	class EngineShutdown
	{
	public:
		EngineShutdown() = default;
		~EngineShutdown() { Vesk::Engine::Shutdown(); }
		EngineShutdown(const EngineShutdown&) = delete;
		EngineShutdown& operator=(const EngineShutdown&) = delete;
	};

	int StartAndRun(const GameMainHooks& someHooks)
	{
		Vesk::LoadSettings("Game.json");
		if (Vesk::Engine::GetInstance() != nullptr)
		{
			return ReportFailure("an engine is already running in this process");
		}
		Vesk::EngineCreateParameters startParameters = MakeStartParameters();
		// Runs after the game's own values are set, so whatever the hook changes is what the
		// engine starts with.
		if (someHooks.adjustStartParameters)
		{
			someHooks.adjustStartParameters(startParameters);
		}
		// Declared after the check for a running engine, so that early return leaves the other
		// engine alone, and before Start, so a failed start is also shut down.
		const EngineShutdown engineShutdown;
		if (!Vesk::Engine::Start(startParameters))
		{
			std::cerr << "Tarnwick cannot start: the engine did not start (see above)." << std::endl;
			Platform::PauseConsole();
			return 1;
		}
		const InputDevices inputDevices(*Vesk::Engine::GetInstance()->GetHWND());
		RunGame(someHooks);
		return 0;
	}
}

// By the time a handler here prints its message, unwinding has already destroyed the input devices
// and shut the engine down.
int GameMain(const GameMainHooks& someHooks)
{
	try
	{
		return StartAndRun(someHooks);
	}
	catch (const std::exception& anError)
	{
		return ReportFailure(anError.what());
	}
	catch (...)
	{
		return ReportFailure("an unknown error");
	}
}
