#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "WindowEvents.h"

// Holds the movement keys that run the player towards a spot, as the camera turns them: W away
// from the camera, D to its right. Keys are pressed and let go through the window's queue, only
// when they change. Main thread, while the logic thread waits.
class Steering
{
public:
	void Towards(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo)
	{
		const CommonUtilities::Vector3f cameraForward = Camera::GetMainCamera()->GetTransform()->GetForward();
		CommonUtilities::Vector3f forward(cameraForward.x, 0.0f, cameraForward.z);
		forward.Normalize();
		const CommonUtilities::Vector3f right(forward.z, 0.0f, -forward.x);
		CommonUtilities::Vector3f way(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z);
		if (way.Length() == 0.0f)
		{
			Stop();
			return;
		}
		way.Normalize();
		// About 22 degrees either side of a key's own direction takes that key alone.
		constexpr float Alone = 0.38f;
		const float ahead = way.Dot(forward);
		const float aside = way.Dot(right);
		Set(0, ahead > Alone);
		Set(1, ahead < -Alone);
		Set(2, aside > Alone);
		Set(3, aside < -Alone);
	}

	void Stop()
	{
		for (int key = 0; key < 4; ++key)
		{
			Set(key, false);
		}
	}

private:
	void Set(const int aKey, const bool aDown)
	{
		static constexpr SDL_Scancode Scancodes[] = { SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_A };
		static constexpr SDL_Keycode Keycodes[] = { SDLK_w, SDLK_s, SDLK_d, SDLK_a };
		if (myHeld[aKey] != aDown)
		{
			myHeld[aKey] = aDown;
			PushKey(Scancodes[aKey], Keycodes[aKey], aDown);
		}
	}

	bool myHeld[4] = {};
};
