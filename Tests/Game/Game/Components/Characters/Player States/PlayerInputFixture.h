#pragma once

#include "../PlayerFixture.h"
#include "Engine/brin/models/Animation.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Platform/Window/WinMessages.h"
#include "VirtualPad.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

// The player, driven as a person drives it: the keys and mouse buttons the game
// binds to its actions arrive as window messages, the stick through a virtual pad. Every sound the
// player asks for is recorded.
class PlayerInputTest : public PlayerTest
{
protected:
	PlayerInputTest()
	{
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
	}

	~PlayerInputTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	void Hold(const CommonUtilities::Key aKey)
	{
		Send(aKey, true);
	}

	void Release(const CommonUtilities::Key aKey)
	{
		Send(aKey, false);
	}

	void Step(const int aCount, const float aDelta = ourStep)
	{
		for (int frame = 0; frame < aCount; ++frame)
		{
			Frame(aDelta);
		}
	}

	// The gamepad in slot 0, attached at the first call; it reaches the game at the next frame.
	VirtualPad& Pad() { return AttachPadInSlotZero(myPad); }

	Ptr<Animator> GetAnimator()
	{
		return myPlayer->GetAnimator();
	}

	float ClipTime()
	{
		return GetAnimator()->GetCurrentPlayer().GetTime();
	}

	float ClipLength()
	{
		return GetAnimator()->GetCurrentPlayer().GetAnimation()->myDuration;
	}

	CommonUtilities::Vector3f Position()
	{
		return myPlayerObject->GetTransform()->GetWorldPosition();
	}

	float Yaw()
	{
		return myPlayerObject->GetTransform()->GetWorldRotation().y;
	}

	void Turn(const float& aYaw)
	{
		myPlayerObject->GetTransform()->SetWorldRotation({ 0.0f, aYaw, 0.0f });
	}

	// The same direction whatever the number of whole turns between them.
	static float AngleBetween(const float& aYaw, const float& anOtherYaw)
	{
		return std::abs(std::remainder(aYaw - anOtherYaw, 360.0f));
	}

	std::vector<SoundRequest> mySounds;

private:
	void Send(const CommonUtilities::Key aKey, const bool aDown)
	{
		switch (aKey)
		{
		case VK_LBUTTON:
			myInput.HandleMessage(aDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
			return;
		case VK_RBUTTON:
			myInput.HandleMessage(aDown ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, 0);
			return;
		default:
			myInput.HandleMessage(aDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(aKey), 0);
		}
	}

	std::optional<VirtualPad> myPad;
};
