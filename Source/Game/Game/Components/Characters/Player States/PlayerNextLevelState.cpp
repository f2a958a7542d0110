#include "Game/Game/Components/Characters/Player States/PlayerNextLevelState.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CameraController.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

#include <array>
#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	struct Homecoming
	{
		Vector3f myCameraPosition;
		Vector3f myCameraRotation;
		// Out in the direction of the keystone's level.
		Vector3f myKeystoneStart;
	};

	constexpr std::array<Homecoming, 3> ourHomecomings = { {
		{ { -1600.0f, 3600.0f, 800.0f }, { 46.0f, 45.0f, 0.0f }, { -200.0f, 1300.0f, 2400.0f } },
		{ { 0.0f, 3300.0f, -1800.0f }, { 46.0f, 45.0f, 0.0f }, { 1600.0f, 1000.0f, -400.0f } },
		{ { -150.0f, 3600.0f, -2100.0f }, { 46.0f, 45.0f, 0.0f }, { 1600.0f, 1000.0f, 1500.0f } },
	} };

	// The pedestal keystones stand here from the first hub visit on, whether or not a shot has played.
	constexpr Vector3f ourPedestal(-200.0f, 1300.0f, 400.0f);
	constexpr Vector3f ourCameraTargetPosition(-200.0f, 2100.0f, -1350.0f);
	constexpr Vector3f ourCameraTargetRotation(20.0f, 0.0f, 0.0f);
	constexpr Vector3f ourKeystoneRotation(0.0f, -90.0f, 0.0f);

	// The timeline, in seconds since the shot began.
	constexpr float ourFlightStart = 1.0f;
	constexpr float ourFlightEnd = 3.0f;
	constexpr float ourCameraMove = 2.0f;
	constexpr float ourDipStart = 5.0f;
	constexpr float ourBlackAt = 5.5f;
	constexpr float ourShotEnd = 6.0f;
	constexpr float ourFade = 0.5f;

	Ptr<GameObject> CreateKeystone(const std::string& aName, const int& aKeystone, const Vector3f& aPosition)
	{
		Ptr<GameObject> keystone = GameObjectManager::CreateGameObject(aName, aPosition, ourKeystoneRotation);
		keystone->AddComponent<MeshRenderer>()->SetModel("Animations/Keys/sk_key" + std::to_string(aKeystone) + ".fbx", true,
			"Animated_Textured", L"Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds", L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		return keystone;
	}

	Ptr<CameraController> GetCameraController()
	{
		Ptr<Camera> camera = Camera::GetMainCamera();
		return camera.Expired() ? Ptr<CameraController>() : camera->GetGameObject()->GetComponent<CameraController>();
	}

	template <typename TComponent>
	void Switch(Ptr<TComponent> aComponent, const bool& anEnabled)
	{
		if (!aComponent.Expired())
		{
			aComponent->SetEnabled(anEnabled);
		}
	}

	void SetReticleActive(const bool& anActive)
	{
		if (Ptr<GameObject> reticle = GameObjectManager::Find("Reticle"); !reticle.Expired())
		{
			reticle->SetActive(anActive);
		}
	}
}

void PlayerNextLevelState::Start()
{
	SetEnabled(false);
}

void PlayerNextLevelState::OnEnable()
{
	if (!HasStarted())
	{
		return;
	}
	PlayerStats::Statistics& statistics = Player::GetInstance()->GetStats()->GetBlackboard();
	myJustCollected = statistics.Get<int>(PlayerStatsKey::CollectedKeystone);
	BuildPedestalKeystones(statistics.Get<int>(PlayerStatsKey::KeystoneProgress), myJustCollected);
	// Only the keystone pick-up writes the statistic, with 1, 2 or 3; anything else plays nothing.
	if (myJustCollected < 1 || myJustCollected > static_cast<int>(ourHomecomings.size()))
	{
		Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Walk, true);
		return;
	}
	SetUpSequence();
}

void PlayerNextLevelState::OnDisable()
{
	if (!myRunning)
	{
		return;
	}
	myRunning = false;
	GiveBack();
	if (!myFade.Expired())
	{
		myFade->GetGameObject()->Destroy();
	}
}

void PlayerNextLevelState::Update()
{
	if (!myRunning)
	{
		return;
	}
	myTimer += Vesk::Time::GetDeltaTime();
	FlyIn();
	StopClipOnItsFirstPose();
	DipToBlack();
	if (myTimer > ourShotEnd)
	{
		Finish();
	}
}

// The keystone being brought home is not on the pedestal yet: it flies in.
void PlayerNextLevelState::BuildPedestalKeystones(const int& aWon, const int& aJustCollected)
{
	for (int keystone = 1; keystone <= aWon && keystone <= static_cast<int>(ourHomecomings.size()); ++keystone)
	{
		if (aJustCollected == 0 || keystone < aJustCollected)
		{
			CreateKeystone("Crystal" + std::to_string(keystone), keystone, ourPedestal);
		}
	}
}

// The camera controller's OnDisable puts the camera back at its offset, so the wide shot is set after it.
void PlayerNextLevelState::SetUpSequence()
{
	myTimer = 0.0f;
	myFirstUpdateDone = false;
	myDip = Dip::None;
	myRunning = true;
	ShowPlayer(false);
	SetReticleActive(false);
	const Homecoming& homecoming = ourHomecomings[static_cast<std::size_t>(myJustCollected - 1)];
	myKeystoneStart = homecoming.myKeystoneStart;
	if (Ptr<Camera> camera = Camera::GetMainCamera(); !camera.Expired())
	{
		Transform& transform = *camera->GetTransform().Raw();
		transform.SetWorldPosition(homecoming.myCameraPosition);
		transform.SetLocalRotation(homecoming.myCameraRotation);
		myCameraMove.Begin(transform, ourCameraTargetPosition, ourCameraTargetRotation);
	}
	myReturningKeystone = CreateKeystone("Crystal", myJustCollected, myKeystoneStart);
	myReturningKeystone->AddComponent<Animator>()->PlayCrystalClip(myJustCollected - 1, 0.0f, false, true);
}

// The first update past the still shot only marks the start, so the flight and the move begin on the next.
void PlayerNextLevelState::FlyIn()
{
	if (myReturningKeystone.Expired())
	{
		return;
	}
	Ptr<Transform>& keystone = myReturningKeystone->GetTransform();
	if (myTimer > ourFlightEnd)
	{
		keystone->SetLocalPosition(ourPedestal);
		return;
	}
	if (myTimer <= ourFlightStart)
	{
		return;
	}
	if (!myFirstUpdateDone)
	{
		myFirstUpdateDone = true;
		return;
	}
	keystone->SetLocalPosition(CommonUtilities::Lerp(myKeystoneStart, ourPedestal, (myTimer - ourFlightStart) * 0.5f));
	if (Ptr<Camera> camera = Camera::GetMainCamera(); !camera.Expired())
	{
		myCameraMove.Blend(*camera->GetTransform().Raw(), ourCameraMove, Vesk::Time::GetDeltaTime());
	}
}

// The clip runs backwards into its resting pose on the pedestal and is held there. A backwards clip
// stops at time 0, so the test cannot be stepped over; the pose is sampled there once more, as the
// last update may have left it just short of the first frame.
void PlayerNextLevelState::StopClipOnItsFirstPose()
{
	if (myReturningKeystone.Expired())
	{
		return;
	}
	Ptr<Animator> animator = myReturningKeystone->GetComponent<Animator>();
	Vesk::AnimationPlayer& clip = animator->GetCurrentPlayer();
	if (animator->GetCurrentFrame() > 0 || clip.GetState() == Vesk::AnimationState::Stopped)
	{
		return;
	}
	clip.SetTime(0.0f);
	clip.Update(0.0f);
	clip.SetState(Vesk::AnimationState::Stopped);
}

// One fade object at a time: to black by 5.5 s, held black while the camera controller settles
// behind it until the end, and the fade back from black after the end.
void PlayerNextLevelState::DipToBlack()
{
	if (myTimer > ourDipStart && myDip == Dip::None)
	{
		ReplaceFade(ScreenFade::ourClearBlack, ScreenFade::ourOpaqueBlack, ourBlackAt - myTimer);
		myDip = Dip::ToBlack;
	}
	if (myTimer > ourBlackAt && myDip == Dip::ToBlack)
	{
		ShowPlayer(true);
		ReplaceFade(ScreenFade::ourOpaqueBlack, ScreenFade::ourOpaqueBlack, ourShotEnd - ourBlackAt);
		myDip = Dip::Held;
	}
}

void PlayerNextLevelState::Finish()
{
	myRunning = false;
	GiveBack();
	ReplaceFade(ScreenFade::ourOpaqueBlack, ScreenFade::ourClearBlack, ourFade);
	Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::CollectedKeystone) = 0;
	Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Walk, false);
}

void PlayerNextLevelState::ShowPlayer(const bool& aShown)
{
	Switch(GetCameraController(), aShown);
	Switch(GetGameObject()->GetComponent<MeshRenderer>(), aShown);
	Switch(GetGameObject()->GetComponent<ParticleSystem>(), aShown);
}

void PlayerNextLevelState::GiveBack()
{
	ShowPlayer(true);
	SetReticleActive(true);
}

void PlayerNextLevelState::ReplaceFade(const Color& aFrom, const Color& aTo, const float& aDuration)
{
	if (!myFade.Expired())
	{
		myFade->GetGameObject()->Destroy();
	}
	myFade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	myFade->Fade(aFrom, aTo, aDuration);
}
