#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/Characters/Player States/CameraMove.h"

#include <array>

class CameraController;
class GameObject;
class LevelPortal;
class ScreenFade;
class Transform;

// The opening of a run, eighteen seconds on one timer: a capsule falls onto the lying player, who
// stands up in smoke; three keystones burst out and fly off while the camera pulls back in three
// moves; the screen goes black, the camera controller takes over behind the black, and the player
// walks. It ignores input, runs once per player object and gives back whatever it took if it is
// left early.
class PlayerIntroState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	enum class Phase
	{
		Drop,
		StandUp,
		FirstKeystone,
		Flights,
		Black
	};

	void TakeOverScene();
	void CreateScriptedObjects();
	void UpdateDrop();
	void UpdateStandUp();
	void UpdateFirstKeystone();
	void UpdateFlights();
	void UpdateBlack();
	void DestroyDepartedKeystones();
	void BeginCameraMove(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation);
	void BlendCamera(const float& aDuration);
	void FlyKeystone(const int& anIndex, const CommonUtilities::Vector3f& aTarget, const float& aProgress);
	void ResumeKeystone(const int& anIndex);
	void StartFade(const CommonUtilities::Color& aFrom, const CommonUtilities::Color& aTo, const float& aDuration);
	void HandBack();
	void EnableSmoke();

	float myTimer = 0.0f;
	bool myMoveCaptured = false;
	CameraMove myCameraMove;
	Phase myPhase = Phase::Drop;
	bool myRunning = false;
	Ptr<GameObject> myDrop;
	std::array<Ptr<GameObject>, 3> myKeystones;
	Ptr<Transform> myCamera;
	Ptr<CameraController> myCameraController;
	Ptr<GameObject> myReticle;
	Ptr<LevelPortal> myFirstPortal;
	Ptr<ScreenFade> myFade;
	bool myFadeFinished = false;
};
