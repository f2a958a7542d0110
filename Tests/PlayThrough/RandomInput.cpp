/*
 * Plays the game with random keys, clicks, pad input and window sizes for a given time, while
 * steering clear of what would quit it. Each frame first reads the screen, then lets go of what is
 * due, moves a running click along and finally may start something new. That order matters: the
 * checks before risky input rely on the scene name, the Quit rectangles and the frame of the last
 * unsettling event, all refreshed by the reading. Presses are held by noting the frame of their
 * release, so several can overlap.
 */
#include "RandomInput.h"

#include "AutomatedPlayer.h"
#include "FrameHandOff.h"
#include "ShownUi.h"
#include "WindowEvents.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <SDL_mouse.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>

using CommonUtilities::Vector2f;

namespace
{
	// Long enough for any press, scene change or resize to have shown on the screen: an event
	// pushed at one meeting reaches the logic two meetings later.
	constexpr int ourSettleFrames = 15;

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
	// Esc and Enter stay out of the movement keys because PressKey picks them only after a check
	// of the screen.
	constexpr KeyChoice ourEscape{ SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, "Esc" };
	constexpr KeyChoice ourEnter{ SDL_SCANCODE_RETURN, SDLK_RETURN, "Enter" };

	// Start, A and B are left out: PressPadButton picks them only when the screen allows it.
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

	// The first corner must be the smaller one in both x and y; the edges count as inside.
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
			// Leaving Quit buttons out here means a click aimed at an element never picks one as
			// its target.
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

// The same seed gives the same input only while the game shows the same things: what is on screen
// decides how many numbers are drawn and from what range.
RandomInput::RandomInput(const std::uint32_t aSeed, AutomatedPlayer& aPlayer) : myRandom(aSeed), myPlayer(aPlayer)
{
}

void RandomInput::Play(const float& aSeconds)
{
	Hands& hands = myPlayer.GetHands();
	const bool wasUsingPad = hands.IsUsingPad();
	hands.UsePad(true);
	myPlayer.Decide("random input for " + std::to_string(static_cast<int>(aSeconds)) + " s");
	const int frames = static_cast<int>(aSeconds / AutomatedPlayer::ourFrameSeconds);
	for (int frame = 0; frame < frames; ++frame)
	{
		Step();
		myPlayer.NextFrame();
	}
	// Everything still held is let go at once, so the pending releases and the running click are
	// dropped too; left in place, they would act on a later Play.
	hands.LetGoOfEverything();
	hands.UsePad(wasUsingPad);
	myReleases.clear();
	myGestureRunning = false;
	myPlayer.Decide("random input over: let go of everything");
}

void RandomInput::Step()
{
	++myFrame;
	ReadTheScreen();
	ReleaseDue();
	AdvanceGesture();
	StartSomething();
}

void RandomInput::ReadTheScreen()
{
	const GameEyes& eyes = myPlayer.Eyes();
	const std::string sceneName = eyes.SceneName();
	// Each fading frame restarts the wait, so the screen counts as settled only some frames after
	// the fade has ended.
	if (sceneName != mySceneName || eyes.IsFading())
	{
		myLastUnsettling = myFrame;
	}
	mySceneName = sceneName;
	myMainMenuShown = eyes.IsUiShown("Main Menu");
	// Rebuilt each frame, so a button that was hidden or has moved leaves no old rectangle behind.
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
}

void RandomInput::ReleaseDue()
{
	Hands& hands = myPlayer.GetHands();
	for (const Release& release : myReleases)
	{
		if (release.at > myFrame)
		{
			continue;
		}
		// A valid pad button marks an entry from PressPadButton; the other entries are keys.
		if (release.padButton != SDL_CONTROLLER_BUTTON_INVALID)
		{
			hands.SetPadButton(release.padButton, false);
		}
		else
		{
			hands.SetKey(release.scancode, release.key, false);
		}
	}
	// Uses the same limit as the loop above, so exactly the entries just released are removed.
	std::erase_if(myReleases, [this](const Release& aRelease) { return aRelease.at <= myFrame; });
}

void RandomInput::AdvanceGesture()
{
	if (!myGestureRunning)
	{
		return;
	}
	Hands& hands = myPlayer.GetHands();
	if (!myGesture.pressed && myFrame >= myGesture.pressAt)
	{
		// Checked at the press and not when the click was aimed, because the screen may have
		// changed in the frames between. The right button needs no such check.
		if (myGesture.button == SDL_BUTTON_LEFT && !MayPressLeftAt(myGesture.spot))
		{
			myGestureRunning = false;
			Note("left click given up: it could reach a Quit button");
			return;
		}
		hands.SetMouseButton(myGesture.button, true);
		myGesture.pressed = true;
		if (myGesture.button == SDL_BUTTON_LEFT)
		{
			// A left click may change the screen, so it starts a new wait before further risky
			// input.
			myLastUnsettling = myFrame;
		}
	}
	else if (myGesture.pressed && myFrame >= myGesture.releaseAt)
	{
		hands.SetMouseButton(myGesture.button, false);
		myGestureRunning = false;
	}
}

void RandomInput::StartSomething()
{
	// Of 1000 frames, on average 700 start nothing, 80 a key, 50 a mouse move, 30 a click
	// anywhere, 40 a click on an element, 40 a pad button, 50 a pad axis and 1 a new window size.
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
	// One roll in ten asks for Esc and one for Enter; when the check refuses, the movement key
	// drawn here stays.
	KeyChoice choice = ourMovementKeys[static_cast<std::size_t>(Random(0, static_cast<int>(ourMovementKeys.size()) - 1))];
	const int kind = Random(0, 9);
	if (kind == 0 && MayPressPauseOrBack())
	{
		choice = ourEscape;
		myLastUnsettling = myFrame;
	}
	else if (kind == 1 && MayConfirm())
	{
		choice = ourEnter;
		myLastUnsettling = myFrame;
	}
	// A second press of a held key would add a second release, and the earlier one would cut the
	// new press short.
	if (myPlayer.GetHands().IsKeyDown(choice.scancode))
	{
		return;
	}
	myPlayer.GetHands().SetKey(choice.scancode, choice.key, true);
	// At least one frame ahead, since this frame's releases are already done.
	myReleases.push_back({ myFrame + Random(1, 45), choice.scancode, choice.key });
	Note(std::string("key ") + choice.name);
}

void RandomInput::MoveMouse()
{
	// A click that is aimed but not yet pressed keeps its spot; once the button is down, a move
	// drags.
	if (myGestureRunning && !myGesture.pressed)
	{
		return;
	}
	const Vector2f spot = RandomSpot();
	myPlayer.GetHands().MouseTo(spot);
	myGesture.spot = spot;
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
			// The click is not running yet, so nothing has to be undone.
			return;
		}
		Ptr<UiElement> element = elements[static_cast<std::size_t>(Random(0, static_cast<int>(elements.size()) - 1))];
		myGesture.button = SDL_BUTTON_LEFT;
		// The middle of the element.
		myGesture.spot = (element->GetMin() + element->GetMax()) * 0.5f;
		target = "\"" + element->GetGameObject()->GetName() + "\"";
	}
	// The mouse moves now and the button follows three frames later, because an event needs two
	// meetings to reach the logic. Aimed at frame 100, the press comes at 103 and the release
	// between 104 and 123.
	myGesture.pressAt = myFrame + 3;
	myGesture.releaseAt = myGesture.pressAt + Random(1, 20);
	myGestureRunning = true;
	myPlayer.GetHands().MouseTo(myGesture.spot);
	Note(std::string(myGesture.button == SDL_BUTTON_LEFT ? "left" : "right") + " click on " + target);
}

void RandomInput::PressPadButton()
{
	SDL_GameControllerButton button =
		ourPlainPadButtons[static_cast<std::size_t>(Random(0, static_cast<int>(ourPlainPadButtons.size()) - 1))];
	// Rolls 0 and 1 ask for Start and B, 2 to 4 for A; a refused roll keeps the plain button.
	const int kind = Random(0, 9);
	if (kind < 2 && MayPressPauseOrBack())
	{
		button = kind == 0 ? SDL_CONTROLLER_BUTTON_START : SDL_CONTROLLER_BUTTON_B;
		myLastUnsettling = myFrame;
	}
	else if (kind < 5 && MayConfirm())
	{
		button = SDL_CONTROLLER_BUTTON_A;
		myLastUnsettling = myFrame;
	}
	// Each held pad button has a pending release, so that list tells which ones are down.
	const bool alreadyHeld = std::any_of(myReleases.begin(), myReleases.end(),
		[button](const Release& aRelease) { return aRelease.padButton == button; });
	if (alreadyHeld)
	{
		return;
	}
	myPlayer.GetHands().SetPadButton(button, true);
	myReleases.push_back({ myFrame + Random(1, 45), SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, button });
	Note(std::string("pad ") + SDL_GameControllerGetStringForButton(button));
}

// A stick pushed in any direction or let back to rest; a trigger pulled or let go.
void RandomInput::MovePadAxis()
{
	const SDL_GameControllerAxis axis = ourPadAxes[static_cast<std::size_t>(Random(0, static_cast<int>(ourPadAxes.size()) - 1))];
	// One time in three the axis goes to rest, otherwise to a value from -1 to 1 in hundredths. No
	// release is noted: it stays there until another draw moves it or Play ends.
	const float value = Random(0, 2) == 0 ? 0.0f : static_cast<float>(Random(-100, 100)) / 100.0f;
	Hands& hands = myPlayer.GetHands();
	if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
	{
		// Triggers have no negative side, so -0.4 becomes a pull of 0.4.
		hands.SetPadTrigger(axis, std::abs(value));
	}
	else
	{
		hands.SetStickAxis(axis, value);
	}
	Note(std::string("pad ") + SDL_GameControllerGetStringForAxis(axis) + " " + std::to_string(value));
}

void RandomInput::ChangeWindowSize()
{
	const auto [width, height] = ourWindowSizes[static_cast<std::size_t>(Random(0, static_cast<int>(ourWindowSizes.size()) - 1))];
	// SDL's window calls belong on the main thread, so the resize is handed over with its own
	// copies of the two numbers.
	myPlayer.GetHandOff().RunOnMainThread([width, height] { SDL_SetWindowSize(GetGameWindow(), width, height); });
	myLastUnsettling = myFrame;
	Note("window " + std::to_string(width) + "x" + std::to_string(height));
}

// On the main menu Esc, Back and Start quit the game; on its other screens they lead back to it, and
// in the game they pause and resume.
bool RandomInput::MayPressPauseOrBack() const
{
	return (mySceneName == "Game" || (mySceneName == "Menu" && !myMainMenuShown)) && IsSettled();
}

// The selection may rest on a Quit button, and in the menu on any screen it may be led to one.
bool RandomInput::MayConfirm() const
{
	return mySceneName == "Game" && myQuitRectangles.empty() && IsSettled();
}

bool RandomInput::MayPressLeftAt(const Vector2f& aSpot) const
{
	// Being clear of the Quit rectangles is not enough while the screen may still be changing:
	// they describe this frame, and the press arrives later.
	return IsSettled() && std::none_of(myQuitRectangles.begin(), myQuitRectangles.end(),
							  [&aSpot](const auto& aRectangle) { return Contains(aRectangle, aSpot); });
}

bool RandomInput::IsSettled() const
{
	// After something unsettling at frame 100, frame 115 is the first settled one.
	return myFrame - myLastUnsettling >= ourSettleFrames;
}

int RandomInput::Random(const int aLow, const int aHigh)
{
	// Both ends are included, so Random(0, 9) gives 0 one time in ten; aLow must not be above
	// aHigh.
	return std::uniform_int_distribution<int>(aLow, aHigh)(myRandom);
}

Vector2f RandomInput::RandomSpot()
{
	const Vesk::PixelSize client = GetClientSize();
	// The lower limit of 0 keeps the range valid for a client area without size; a width of 640
	// gives 0 to 639.
	return { static_cast<float>(Random(0, std::max(static_cast<int>(client.width) - 1, 0))),
		static_cast<float>(Random(0, std::max(static_cast<int>(client.height) - 1, 0))) };
}

void RandomInput::Note(const std::string& anAction)
{
	myPlayer.Decide(anAction);
}
