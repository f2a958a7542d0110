#include "Game/Game/Components/Characters/InputSourceResolver.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Other/Debugger.h"

bool InputSourceResolver::ourIsUsingController = false;

bool InputSourceResolver::IsUsingController()
{
	return ourIsUsingController;
}

void InputSourceResolver::Update()
{
	// Only new presses switch the source: held keys and mouse movement leave it as it is.
	if (CommonUtilities::XInputManager::GetConnectedCount() == 0)
	{
		ourIsUsingController = false;
	}
	else if (!CommonUtilities::XInputManager::GetController(0).GetPressedButtons().empty())
	{
		ourIsUsingController = true;
	}
	else if (!CommonUtilities::InputHandler::GetPressedKeys().empty())
	{
		ourIsUsingController = false;
	}
	Debugger::Log(2, ourIsUsingController ? "Input Source: Controller" : "Input Source: Keyboard");
}
