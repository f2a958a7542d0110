/*
 * Walks through a fixed table of inputs, one matched press at a time. Update picks the pair for
 * the current step and CheckStep compares it with the presses, then advances, restarts or raises
 * the event. The step is the only progress kept between frames, and it stays within the table.
 */
#include "Game/Game/Components/Characters/CheatCodeListener.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Platform/System/Assert.h"
#include "Platform/Window/WinMessages.h"

#include <array>
#include <utility>

namespace
{
	using CommonUtilities::XInputButton;

	// Key and button are matched per step, so one run may mix keyboard and pad.
	constexpr std::array<std::pair<int, XInputButton>, 10> Sequence{ {
		{ VK_UP, XInputButton::DUp },
		{ VK_DOWN, XInputButton::DDown },
		{ VK_LEFT, XInputButton::DLeft },
		{ VK_RIGHT, XInputButton::DRight },
		{ VK_UP, XInputButton::DUp },
		{ VK_DOWN, XInputButton::DDown },
		{ VK_LEFT, XInputButton::DLeft },
		{ VK_RIGHT, XInputButton::DRight },
		{ 'X', XInputButton::X },
		{ 'Y', XInputButton::Y },
	} };
	constexpr int LastStep = static_cast<int>(Sequence.size()) - 1;
}

CheatCodeListener* CheatCodeListener::ourInstance = nullptr;

CheatCodeListener::CheatCodeListener()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

CheatCodeListener::~CheatCodeListener()
{
	ourInstance = nullptr;
}

void CheatCodeListener::CheckStep(const int& anExpectedKey, const XInputButton& anExpectedButton)
{
	const CommonUtilities::XInputController& pad = CommonUtilities::XInputManager::GetController(0);
	if (CommonUtilities::InputHandler::GetPressedKeys().empty() && pad.GetPressedButtons().empty())
	{
		return;
	}
	// A frame that holds the expected press counts as a match even if other inputs were pressed
	// with it.
	if (!CommonUtilities::InputHandler::IsKeyPressed(anExpectedKey) && !pad.IsButtonPressed(anExpectedButton))
	{
		// The wrong press is not tried as a new first step: after Up, Up the sequence waits for Up
		// again.
		myStep = 0;
	}
	else if (myStep < LastStep)
	{
		++myStep;
	}
	else
	{
		// Reset before raising, so handlers already find the sequence at its start.
		myStep = 0;
		myOnCompleted.Raise();
	}
}

void CheatCodeListener::Update()
{
	const auto& [key, button] = Sequence[static_cast<std::size_t>(myStep)];
	CheckStep(key, button);
}
