#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Game/Components/Characters/Player States/CameraMove.h"
#include "Game/Engine/Other/Ptr.h"

class GameObject;
class ScreenFade;

// The player's return to the hub. It puts one keystone per keystone won on the pedestal and, when a
// new one has just been carried home, plays a six-second shot of it flying back onto the pedestal
// with its scatter clip running backwards: a still wide shot, the flight while the camera moves in,
// a dip to black behind which the camera controller takes over again, then Walk. Without a new
// keystone it hands over to Walk at once. It ignores input.
class PlayerNextLevelState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;
	// Left before its end (the pause menu's way out forces Walk), the shot gives back the player's
	// model and smoke, the reticle and the camera controller, and takes its fade off the screen.
	void OnDisable() override;

private:
	enum class Dip
	{
		None,
		ToBlack,
		Held,
	};

	static void BuildPedestalKeystones(const int& aWon, const int& aJustCollected);
	void SetUpSequence();
	void FlyIn();
	void StopClipOnItsFirstPose();
	void DipToBlack();
	void Finish();
	void ShowPlayer(const bool& aShown);
	void GiveBack();
	// Only one fade of the dip is on screen at a time: each replaces the one before.
	void ReplaceFade(const CommonUtilities::Color& aFrom, const CommonUtilities::Color& aTo, const float& aDuration);

	CameraMove myCameraMove;
	CommonUtilities::Vector3f myKeystoneStart;
	bool myFirstUpdateDone = false;
	bool myRunning = false;
	int myJustCollected = 0;
	float myTimer = 0.0f;
	Dip myDip = Dip::None;
	Ptr<GameObject> myReturningKeystone;
	Ptr<ScreenFade> myFade;
};
