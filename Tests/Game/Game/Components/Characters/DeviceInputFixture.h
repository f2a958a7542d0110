#pragma once

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Platform/Window/WinMessages.h"
#include "PadTest.h"
#include "VirtualPad.h"

#include <gtest/gtest.h>

#include <optional>

// The keyboard and a virtual gamepad in slot 0, polled as the render loop polls them, with the debug
// overlay showing. A press is down for one frame and released after it, so the next frame is idle.
class DeviceInputTest : public PadTest
{
public:
	enum class Device
	{
		None,
		Key,
		Button,
		Both,
	};

protected:
	void SetUp() override
	{
		PadTest::SetUp();
		if (!IsSkipped())
		{
			myDebugger.CycleOverlayLevel();
		}
	}

	// Presses the key, the button or both for one frame in which the component updates, then lets go.
	template <typename TComponent>
	void Press(TComponent& aComponent, const Device& aDevice, const int& aKey, const SDL_GameControllerButton& aButton)
	{
		const bool key = aDevice == Device::Key || aDevice == Device::Both;
		const bool button = aDevice == Device::Button || aDevice == Device::Both;
		if (key)
		{
			myInput.HandleMessage(WM_KEYDOWN, static_cast<WPARAM>(aKey), 0);
		}
		if (button)
		{
			Pad().SetButton(aButton, true);
		}
		Frame(aComponent);
		if (key)
		{
			myInput.HandleMessage(WM_KEYUP, static_cast<WPARAM>(aKey), 0);
		}
		if (button)
		{
			Pad().SetButton(aButton, false);
		}
	}

	template <typename TComponent>
	void Frame(TComponent& aComponent)
	{
		myInput.Update();
		myPads.Update();
		myDebugger.Update();
		aComponent.Update();
	}

	VirtualPad& Pad() { return AttachPadInSlotZero(myPad); }

	CommonUtilities::InputHandler myInput{ nullptr };
	CommonUtilities::XInputManager myPads;
	Debugger myDebugger;
	std::optional<VirtualPad> myPad;
};
