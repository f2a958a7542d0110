#pragma once

#include "Steering.h"
#include "VirtualPad.h"

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <map>
#include <optional>

class FrameHandOff;

// What the automated player does with the keyboard, the mouse and a virtual pad: only events in the
// window library's queue and the pad's own state, never a call into the game. Keys and buttons are
// sent only when they change. On the route's turn.
class Hands
{
public:
	explicit Hands(FrameHandOff& aHandOff);

	void SetKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey, const bool& aDown);
	bool IsKeyDown(const SDL_Scancode& aScancode) const;

	// Runs toward a world spot with the movement keys, or the left stick when the pad is in use.
	void SteerToward(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo);
	void StopSteering();

	// Client pixels from the bottom-left corner, y up.
	void MouseTo(const CommonUtilities::Vector2f& aPoint);
	// The pointer where the reticle lands on the ground spot, around the player standing at aPlayer.
	void MouseOverSpot(const CommonUtilities::Vector3f& aPlayer, const CommonUtilities::Vector3f& aSpot);
	void SetMouseButton(const std::uint8_t& aButton, const bool& aDown);
	const CommonUtilities::Vector2f& GetMouse() const;

	// Attaches the virtual pad on first use (on the main thread, where the controllers live).
	void UsePad(const bool& aPad);
	bool IsUsingPad() const;
	void SetPadButton(const SDL_GameControllerButton& aButton, const bool& aDown);
	// The left stick fully over toward the ground spot as the screen shows it: with aim held, the
	// reticle points the way to it.
	void AimStickAt(const CommonUtilities::Vector3f& aPlayer, const CommonUtilities::Vector3f& aSpot);
	// 0 for let go, 1 for fully pressed.
	void SetPadTrigger(const SDL_GameControllerAxis& aTrigger, const float& aPressed);
	// One axis of either stick, -1 to 1 as the window library counts it, for play that is not steering.
	void SetStickAxis(const SDL_GameControllerAxis& anAxis, const float& aValue);

	// A player's moves on whichever device is in use: the attack (left button, X), the aim (right
	// button, left trigger) and the roll (Space, A) held or let go; the reticle turned to a ground
	// spot (the pointer over it, the stick toward it), which the next swing or shot turns the player to.
	void SetAttack(const bool& aDown);
	void SetAim(const bool& aDown);
	void SetRoll(const bool& aDown);
	void TurnToward(const CommonUtilities::Vector3f& aPlayer, const CommonUtilities::Vector3f& aSpot);
	void AimAt(const CommonUtilities::Vector3f& aPlayer, const CommonUtilities::Vector3f& aSpot);

	// Lets go of every key, button and stick.
	void LetGoOfEverything();

private:
	void SetStick(const float& anX, const float& aY);

	FrameHandOff& myHandOff;
	Steering mySteering;
	std::map<SDL_Scancode, SDL_Keycode> myKeysDown;
	std::map<std::uint8_t, bool> myMouseButtons;
	CommonUtilities::Vector2f myMouse;
	std::optional<VirtualPad> myPad;
	std::map<SDL_GameControllerButton, bool> myPadButtons;
	bool myUsingPad = false;
	bool myStickHeld = false;
};
