#include "RandomInput.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/UiElement.h"
#include "ShownUi.h"
#include "VirtualPad.h"
#include "WindowEvents.h"

#include <SDL_mouse.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>
#include <utility>

using CommonUtilities::Vector2f;

namespace
{
	// Long enough for any press, scene change or resize to have shown on the screen: an event
	// pushed at one meeting reaches the logic two meetings later.
	constexpr int ourSettleMeetings = 15;
	constexpr std::size_t ourRecentActionCount = 24;

	struct KeyChoice
	{
		SDL_Scancode scancode;
		SDL_Keycode key;
		const char* name;
	};

	constexpr std::array ourMovementKeys = {
		KeyChoice{ SDL_SCANCODE_W, SDLK_w, "W" },
		KeyChoice{ SDL_SCANCODE_A, SDLK_a, "A" },
		KeyChoice{ SDL_SCANCODE_S, SDLK_s, "S" },
		KeyChoice{ SDL_SCANCODE_D, SDLK_d, "D" },
		KeyChoice{ SDL_SCANCODE_SPACE, SDLK_SPACE, "Space" },
	};
	constexpr KeyChoice ourEscape{ SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, "Esc" };
	constexpr KeyChoice ourEnter{ SDL_SCANCODE_RETURN, SDLK_RETURN, "Enter" };

	constexpr std::array ourPlainPadButtons = {
		SDL_CONTROLLER_BUTTON_X,
		SDL_CONTROLLER_BUTTON_Y,
		SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
		SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
		SDL_CONTROLLER_BUTTON_DPAD_UP,
		SDL_CONTROLLER_BUTTON_DPAD_DOWN,
		SDL_CONTROLLER_BUTTON_DPAD_LEFT,
		SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
	};

	constexpr std::array ourPadAxes = {
		SDL_CONTROLLER_AXIS_LEFTX,
		SDL_CONTROLLER_AXIS_LEFTY,
		SDL_CONTROLLER_AXIS_RIGHTX,
		SDL_CONTROLLER_AXIS_RIGHTY,
		SDL_CONTROLLER_AXIS_TRIGGERLEFT,
		SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
	};

	// Every size keeps the user interface laid out for real.
	constexpr std::array<std::pair<int, int>, 6> ourWindowSizes = { {
		{ 640, 360 },
		{ 800, 450 },
		{ 960, 540 },
		{ 1024, 600 },
		{ 1280, 720 },
		{ 720, 480 },
	} };

	bool IsTrigger(const SDL_GameControllerAxis& anAxis)
	{
		return anAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || anAxis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
	}

	Sint16 RestingValue(const SDL_GameControllerAxis& anAxis)
	{
		return IsTrigger(anAxis) ? SDL_JOYSTICK_AXIS_MIN : 0;
	}

	bool Contains(const std::pair<Vector2f, Vector2f>& aRectangle, const Vector2f& aSpot)
	{
		return aSpot.x >= aRectangle.first.x && aSpot.x <= aRectangle.second.x && aSpot.y >= aRectangle.first.y &&
			aSpot.y <= aRectangle.second.y;
	}

	// The main menu names its buttons after their labels, the pause menu's all carry one name.
	bool IsQuitButton(Ptr<GameObject>& anObject)
	{
		if (anObject->GetName() == "Quit Button")
		{
			return true;
		}
		Ptr<Button> button = anObject->GetComponent<Button>();
		return !button.Expired() && !button->GetText().Expired() && button->GetText()->GetText() == "Quit";
	}

	std::vector<Ptr<UiElement>> ShownInteractableElements()
	{
		std::vector<Ptr<UiElement>> elements;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object.Expired() || !object->IsActiveInHierarchy() || IsQuitButton(object))
			{
				continue;
			}
			for (Ptr<UiElement>& element : object->GetComponents<UiElement>())
			{
				if (element->IsInteractable())
				{
					elements.push_back(element);
				}
			}
		}
		return elements;
	}
}

RandomInput::RandomInput(const std::uint32_t aSeed, VirtualPad& aPad) : myRandom(aSeed), myPad(aPad)
{
}

void RandomInput::Step()
{
	++myMeeting;
	ReadTheScreen();
	ReleaseDue();
	AdvanceGesture();
	StartSomething();
}

void RandomInput::LetGo()
{
	for (const HeldKey& held : myHeldKeys)
	{
		PushKey(held.scancode, held.key, false);
	}
	myHeldKeys.clear();
	for (const HeldPadButton& held : myHeldPadButtons)
	{
		myPad.SetButton(held.button, false);
	}
	myHeldPadButtons.clear();
	for (const SDL_GameControllerAxis& axis : myMovedAxes)
	{
		myPad.SetAxis(axis, RestingValue(axis));
	}
	myMovedAxes.clear();
	if (myGestureRunning && myGesture.pressed)
	{
		PushMouseButton(myGesture.button, false, myGesture.spot);
	}
	myGestureRunning = false;
	Note("let go of everything");
}

std::string RandomInput::DescribeRecentActions() const
{
	std::ostringstream text;
	for (const std::string& action : myRecentActions)
	{
		text << "  " << action << '\n';
	}
	return text.str();
}

void RandomInput::ReadTheScreen()
{
	const std::string sceneName = SceneManager::GetCurrentScene()->GetName();
	if (sceneName != mySceneName || !GameObjectManager::Find("Screen Fade").Expired())
	{
		myLastUnsettling = myMeeting;
	}
	mySceneName = sceneName;
	myInMenuScene = sceneName != "Game";
	myMainMenuShown = IsShown("Main Menu");
	myQuitRectangles.clear();
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (!object.Expired() && object->IsActiveInHierarchy() && IsQuitButton(object))
		{
			for (Ptr<UiElement>& element : object->GetComponents<UiElement>())
			{
				myQuitRectangles.emplace_back(element->GetMin(), element->GetMax());
			}
		}
	}
	myQuitShown = !myQuitRectangles.empty();
}

void RandomInput::ReleaseDue()
{
	const auto keyDue = [this](const HeldKey& aHeld) { return aHeld.releaseAt <= myMeeting; };
	for (const HeldKey& held : myHeldKeys)
	{
		if (keyDue(held))
		{
			PushKey(held.scancode, held.key, false);
		}
	}
	std::erase_if(myHeldKeys, keyDue);
	const auto buttonDue = [this](const HeldPadButton& aHeld) { return aHeld.releaseAt <= myMeeting; };
	for (const HeldPadButton& held : myHeldPadButtons)
	{
		if (buttonDue(held))
		{
			myPad.SetButton(held.button, false);
		}
	}
	std::erase_if(myHeldPadButtons, buttonDue);
}

void RandomInput::AdvanceGesture()
{
	if (!myGestureRunning)
	{
		return;
	}
	if (!myGesture.pressed && myMeeting >= myGesture.pressAt)
	{
		if (myGesture.button == SDL_BUTTON_LEFT && !MayPressLeftAt(myGesture.spot))
		{
			myGestureRunning = false;
			Note("left click given up: it could reach a Quit button");
			return;
		}
		PushMouseButton(myGesture.button, true, myGesture.spot);
		myGesture.pressed = true;
		if (myGesture.button == SDL_BUTTON_LEFT)
		{
			myLastUnsettling = myMeeting;
		}
	}
	else if (myGesture.pressed && myMeeting >= myGesture.releaseAt)
	{
		PushMouseButton(myGesture.button, false, myGesture.spot);
		myGestureRunning = false;
	}
}

void RandomInput::StartSomething()
{
	const int roll = Random(0, 99);
	if (roll < 70)
	{
		return;
	}
	if (roll < 78)
	{
		PressKey();
	}
	else if (roll < 83)
	{
		MoveMouse();
	}
	else if (roll < 86)
	{
		StartClick(false);
	}
	else if (roll < 90)
	{
		StartClick(true);
	}
	else if (roll < 94)
	{
		PressPadButton();
	}
	else if (roll < 99)
	{
		MovePadAxis();
	}
	else if (Random(0, 9) == 0)
	{
		ChangeWindowSize();
	}
}

void RandomInput::PressKey()
{
	KeyChoice choice = ourMovementKeys[static_cast<std::size_t>(Random(0, ourMovementKeys.size() - 1))];
	const int kind = Random(0, 9);
	if (kind == 0 && MayPressPauseOrBack())
	{
		choice = ourEscape;
		myLastUnsettling = myMeeting;
	}
	else if (kind == 1 && MayConfirm())
	{
		choice = ourEnter;
		myLastUnsettling = myMeeting;
	}
	const bool alreadyHeld = std::any_of(myHeldKeys.begin(), myHeldKeys.end(),
		[&choice](const HeldKey& aHeld) { return aHeld.scancode == choice.scancode; });
	if (alreadyHeld)
	{
		return;
	}
	PushKey(choice.scancode, choice.key, true);
	myHeldKeys.push_back({ choice.scancode, choice.key, myMeeting + Random(1, 45) });
	Note(std::string("key ") + choice.name);
}

void RandomInput::MoveMouse()
{
	if (myGestureRunning && !myGesture.pressed)
	{
		return;
	}
	const Vector2f spot = RandomSpot();
	PushMouseMotion(spot);
	if (myGestureRunning)
	{
		myGesture.spot = spot;
	}
	Note("mouse to " + std::to_string(static_cast<int>(spot.x)) + ", " + std::to_string(static_cast<int>(spot.y)));
}

void RandomInput::StartClick(const bool aOnUi)
{
	if (myGestureRunning)
	{
		return;
	}
	myGesture = {};
	myGesture.button = Random(0, 3) == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
	myGesture.spot = RandomSpot();
	std::string target = "a random spot";
	if (aOnUi)
	{
		const std::vector<Ptr<UiElement>> elements = ShownInteractableElements();
		if (elements.empty())
		{
			return;
		}
		Ptr<UiElement> element = elements[static_cast<std::size_t>(Random(0, static_cast<int>(elements.size()) - 1))];
		myGesture.button = SDL_BUTTON_LEFT;
		myGesture.spot = (element->GetMin() + element->GetMax()) * 0.5f;
		target = "\"" + element->GetGameObject()->GetName() + "\"";
	}
	myGesture.pressAt = myMeeting + 3;
	myGesture.releaseAt = myGesture.pressAt + Random(1, 20);
	myGestureRunning = true;
	PushMouseMotion(myGesture.spot);
	Note(std::string(myGesture.button == SDL_BUTTON_LEFT ? "left" : "right") + " click on " + target);
}

void RandomInput::PressPadButton()
{
	SDL_GameControllerButton button = ourPlainPadButtons[static_cast<std::size_t>(Random(0, ourPlainPadButtons.size() - 1))];
	const int kind = Random(0, 9);
	if (kind < 2 && MayPressPauseOrBack())
	{
		button = kind == 0 ? SDL_CONTROLLER_BUTTON_START : SDL_CONTROLLER_BUTTON_B;
		myLastUnsettling = myMeeting;
	}
	else if (kind < 5 && MayConfirm())
	{
		button = SDL_CONTROLLER_BUTTON_A;
		myLastUnsettling = myMeeting;
	}
	const bool alreadyHeld = std::any_of(myHeldPadButtons.begin(), myHeldPadButtons.end(),
		[button](const HeldPadButton& aHeld) { return aHeld.button == button; });
	if (alreadyHeld)
	{
		return;
	}
	myPad.SetButton(button, true);
	myHeldPadButtons.push_back({ button, myMeeting + Random(1, 45) });
	Note(std::string("pad ") + SDL_GameControllerGetStringForButton(button));
}

// A stick pushed in any direction or let back to rest; a trigger pulled or let go.
void RandomInput::MovePadAxis()
{
	const SDL_GameControllerAxis axis = ourPadAxes[static_cast<std::size_t>(Random(0, ourPadAxes.size() - 1))];
	const Sint16 value = Random(0, 2) == 0 ? RestingValue(axis)
										   : static_cast<Sint16>(Random(IsTrigger(axis) ? 0 : SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX));
	myPad.SetAxis(axis, value);
	if (std::find(myMovedAxes.begin(), myMovedAxes.end(), axis) == myMovedAxes.end())
	{
		myMovedAxes.push_back(axis);
	}
	Note(std::string("pad ") + SDL_GameControllerGetStringForAxis(axis) + " " + std::to_string(value));
}

void RandomInput::ChangeWindowSize()
{
	const auto [width, height] = ourWindowSizes[static_cast<std::size_t>(Random(0, ourWindowSizes.size() - 1))];
	SDL_SetWindowSize(GetGameWindow(), width, height);
	myLastUnsettling = myMeeting;
	Note("window " + std::to_string(width) + "x" + std::to_string(height));
}

// On the main menu Esc, Back and Start quit the game; on its other screens they lead back to it, and
// the logos are skipped into it.
bool RandomInput::MayPressPauseOrBack() const
{
	return (mySceneName == "Game" || (mySceneName == "Menu" && !myMainMenuShown)) && IsSettled();
}

// The selection may rest on a Quit button.
bool RandomInput::MayConfirm() const
{
	return !myInMenuScene && !myQuitShown && IsSettled();
}

bool RandomInput::MayPressLeftAt(const Vector2f& aSpot) const
{
	return IsSettled() && std::none_of(myQuitRectangles.begin(), myQuitRectangles.end(),
							  [&aSpot](const auto& aRectangle) { return Contains(aRectangle, aSpot); });
}

bool RandomInput::IsSettled() const
{
	return myMeeting - myLastUnsettling >= ourSettleMeetings;
}

int RandomInput::Random(const int aLow, const int aHigh)
{
	return std::uniform_int_distribution<int>(aLow, aHigh)(myRandom);
}

Vector2f RandomInput::RandomSpot()
{
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(GetGameWindow(), &width, &height);
	return { static_cast<float>(Random(0, std::max(width - 1, 0))), static_cast<float>(Random(0, std::max(height - 1, 0))) };
}

void RandomInput::Note(std::string anAction)
{
	myRecentActions.push_back(std::to_string(myMeeting) + ": " + std::move(anAction));
	if (myRecentActions.size() > ourRecentActionCount)
	{
		myRecentActions.pop_front();
	}
}
