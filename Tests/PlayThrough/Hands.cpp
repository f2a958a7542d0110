/*
 * Carries out the automated player's input on one of two devices, keyboard and mouse or a virtual
 * pad, and records what is held so that it can be let go later. Calls such as SetAttack, SetRoll
 * and AimAt look at myUsingPad and pass on to the matching key, button or stick method. World
 * spots become a pointer position, movement keys through mySteering, or a stick direction. UsePad
 * has to come before pad input, since the pad methods do nothing while myPad is empty.
 */
#include "Hands.h"

#include "FrameHandOff.h"
#include "ReticleAim.h"
#include "WindowEvents.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"

#include <SDL_joystick.h>
#include <SDL_mouse.h>

#include <algorithm>
#include <cmath>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

Hands::Hands(FrameHandOff& aHandOff) : myHandOff(aHandOff)
{
}

void Hands::SetKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey, const bool& aDown)
{
	// A key counts as down while it has an entry in myKeysDown, so a repeated press, or the
	// release of a key that is not held, ends here.
	if (IsKeyDown(aScancode) == aDown)
	{
		return;
	}
	if (aDown)
	{
		myKeysDown[aScancode] = aKey;
	}
	else
	{
		myKeysDown.erase(aScancode);
	}
	PushKey(aScancode, aKey, aDown);
}

bool Hands::IsKeyDown(const SDL_Scancode& aScancode) const
{
	return myKeysDown.contains(aScancode);
}

void Hands::SteerToward(const Vector3f& aFrom, const Vector3f& aTo)
{
	if (!myUsingPad)
	{
		mySteering.Towards(aFrom, aTo);
		return;
	}
	// The stick turns as the keys do: up away from the camera, right to its right.
	const Vector3f cameraForward = Camera::GetMainCamera()->GetTransform()->GetForward();
	Vector3f forward(cameraForward.x, 0.0f, cameraForward.z);
	forward.Normalize();
	// Forward turned a quarter to the right on the ground: (0, 0, 1) gives (1, 0, 0). With that
	// camera, a way from (0, 0, 0) to (300, 0, 400) becomes the stick (0.6, 0.8).
	const Vector3f right(forward.z, 0.0f, -forward.x);
	Vector3f way(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z);
	if (way.Length() == 0.0f)
	{
		SetStick(0.0f, 0.0f);
		return;
	}
	way.Normalize();
	SetStick(way.Dot(right), way.Dot(forward));
}

void Hands::StopSteering()
{
	mySteering.Stop();
	// myStickHeld is set by SetStick alone, so an axis moved through SetStickAxis does not count
	// as held here.
	if (myStickHeld)
	{
		SetStick(0.0f, 0.0f);
	}
}

void Hands::MouseTo(const Vector2f& aPoint)
{
	myMouse = aPoint;
	PushMouseMotion(aPoint);
}

void Hands::MouseOverSpot(const Vector3f& aPlayer, const Vector3f& aSpot)
{
	MouseTo(GetPointerOverSpot(aPlayer, aSpot));
}

void Hands::SetMouseButton(const std::uint8_t& aButton, const bool& aDown)
{
	if (myMouseButtons[aButton] == aDown)
	{
		return;
	}
	myMouseButtons[aButton] = aDown;
	PushMouseButton(aButton, aDown, myMouse);
}

const Vector2f& Hands::GetMouse() const
{
	return myMouse;
}

void Hands::UsePad(const bool& aPad)
{
	if (aPad == myUsingPad)
	{
		return;
	}
	// Comes before myUsingPad changes, so that nothing stays held on the device being left. The
	// pad stays attached when play goes back to the keys, and a later switch uses it again.
	LetGoOfEverything();
	if (aPad && !myPad)
	{
		myHandOff.RunOnMainThread([this] { AttachPadInSlotZero(myPad); });
	}
	myUsingPad = aPad;
}

bool Hands::IsUsingPad() const
{
	return myUsingPad;
}

void Hands::SetPadButton(const SDL_GameControllerButton& aButton, const bool& aDown)
{
	if (!myPad || myPadButtons[aButton] == aDown)
	{
		return;
	}
	myPadButtons[aButton] = aDown;
	myPad->SetButton(aButton, aDown);
}

void Hands::AimStickAt(const Vector3f& aPlayer, const Vector3f& aSpot)
{
	// The pad layer's dead zone and overshoot make the stick's reach uneven: fully over, in the
	// direction the pointer would take from the window's middle, the reticle shows the way.
	const Vector2f pointer = GetPointerOverSpot(aPlayer, aSpot);
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	Vector2f aim(pointer.x / static_cast<float>(resolution.width) - 0.5f, pointer.y / static_cast<float>(resolution.height) - 0.5f);
	// The aim is in fractions of the window from its middle: the pointer at (1440, 540) in a
	// window of 1920 by 1080 gives (0.25, 0), normalized to (1, 0). Exactly in the middle there is
	// no direction, and the stick stays as it was.
	if (aim.Length() == 0.0f)
	{
		return;
	}
	aim.Normalize();
	SetStick(aim.x, aim.y);
}

void Hands::SetPadTrigger(const SDL_GameControllerAxis& aTrigger, const float& aPressed)
{
	if (!myPad)
	{
		return;
	}
	const float pressed = std::clamp(aPressed, 0.0f, 1.0f);
	const float range = static_cast<float>(SDL_JOYSTICK_AXIS_MAX) - static_cast<float>(SDL_JOYSTICK_AXIS_MIN);
	// Let go is the bottom of the axis, not its middle: 0 gives -32768, 0.5 gives 0 after
	// truncation and 1 gives 32767.
	myPad->SetAxis(aTrigger, static_cast<Sint16>(static_cast<float>(SDL_JOYSTICK_AXIS_MIN) + pressed * range));
}

void Hands::SetStickAxis(const SDL_GameControllerAxis& anAxis, const float& aValue)
{
	if (myPad)
	{
		myPad->SetAxis(anAxis, static_cast<Sint16>(std::clamp(aValue, -1.0f, 1.0f) * static_cast<float>(SDL_JOYSTICK_AXIS_MAX)));
	}
}

void Hands::SetAttack(const bool& aDown)
{
	if (myUsingPad)
	{
		SetPadButton(SDL_CONTROLLER_BUTTON_X, aDown);
		return;
	}
	SetMouseButton(SDL_BUTTON_LEFT, aDown);
}

void Hands::SetAim(const bool& aDown)
{
	if (myUsingPad)
	{
		SetPadTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, aDown ? 1.0f : 0.0f);
		return;
	}
	SetMouseButton(SDL_BUTTON_RIGHT, aDown);
}

void Hands::SetRoll(const bool& aDown)
{
	if (myUsingPad)
	{
		SetPadButton(SDL_CONTROLLER_BUTTON_A, aDown);
		return;
	}
	SetKey(SDL_SCANCODE_SPACE, SDLK_SPACE, aDown);
}

void Hands::TurnToward(const Vector3f& aPlayer, const Vector3f& aSpot)
{
	if (myUsingPad)
	{
		SteerToward(aPlayer, aSpot);
		return;
	}
	MouseOverSpot(aPlayer, aSpot);
}

void Hands::AimAt(const Vector3f& aPlayer, const Vector3f& aSpot)
{
	if (myUsingPad)
	{
		AimStickAt(aPlayer, aSpot);
		return;
	}
	MouseOverSpot(aPlayer, aSpot);
}

void Hands::LetGoOfEverything()
{
	mySteering.Stop();
	while (!myKeysDown.empty())
	{
		// A copy, because SetKey takes references and erases the map's entry before it pushes the
		// event: references into that entry would dangle by then.
		const auto [scancode, key] = *myKeysDown.begin();
		SetKey(scancode, key, false);
	}
	for (auto& [button, down] : myMouseButtons)
	{
		SetMouseButton(button, false);
	}
	if (myPad)
	{
		for (auto& [button, down] : myPadButtons)
		{
			SetPadButton(button, false);
		}
		SetPadTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
		SetPadTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
		SetStick(0.0f, 0.0f);
		SetStickAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
		SetStickAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0.0f);
	}
}

void Hands::SetStick(const float& anX, const float& aY)
{
	if (!myPad)
	{
		return;
	}
	// The window library counts the stick's y downward.
	const auto axis = [](const float& aValue) {
		return static_cast<Sint16>(std::clamp(aValue, -1.0f, 1.0f) * static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
	};
	myPad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, axis(anX));
	myPad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, axis(-aY));
	myStickHeld = anX != 0.0f || aY != 0.0f;
}
