#include "Game/Game/Components/Characters/Player States/PlayerIntroState.h"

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
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourKeystoneStart{ -200.0f, 1300.0f, 400.0f };
	const Vector3f ourDropStart{ -2200.0f, 1500.0f, -250.0f };
	constexpr float ourDropSpeed = 180.0f;
	constexpr float ourDropLanding = 2.0f;
	constexpr float ourFlightSpeed = 0.5f;
	// Each keystone leaves the scene once its flight is over.
	constexpr float ourKeystoneEnds[] = { 12.0f, 14.0f, 15.0f };
	constexpr float ourBlack = 16.0f;
	constexpr float ourCameraTakeOver = 17.0f;
	constexpr float ourEnd = 18.0f;
	constexpr float ourFadeSeconds = 1.0f;

	Ptr<GameObject> CreateScripted(const std::string& aName, const Vector3f& aPosition, const Vector3f& aRotation,
		const std::string& aModel, const std::string& aShader, const std::wstring& anAlbedo)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aPosition, aRotation);
		object->AddComponent<MeshRenderer>()->SetModel(aModel, true, aShader, anAlbedo, L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		return object;
	}

	void DestroyLiving(Ptr<GameObject>& anObject)
	{
		if (!anObject.Expired())
		{
			anObject->Destroy();
		}
		anObject = Ptr<GameObject>();
	}

	void PauseCurrentClip(Animator& anAnimator)
	{
		anAnimator.GetCurrentPlayer().SetState(Vesk::AnimationState::Paused);
	}

	void ResumeCurrentClip(Animator& anAnimator)
	{
		Vesk::AnimationPlayer& player = anAnimator.GetCurrentPlayer();
		if (player.GetState() == Vesk::AnimationState::Paused)
		{
			player.SetState(Vesk::AnimationState::Playing);
		}
	}
}

void PlayerIntroState::Start()
{
	SetEnabled(false);
}

void PlayerIntroState::OnEnable()
{
	if (!HasStarted())
	{
		return;
	}
	myRunning = true;
	TakeOverScene();
	CreateScriptedObjects();
}

void PlayerIntroState::OnDisable()
{
	if (myRunning)
	{
		myRunning = false;
		HandBack();
	}
}

void PlayerIntroState::Update()
{
	myTimer += Vesk::Time::GetDeltaTime();
	switch (myPhase)
	{
	case Phase::Drop:
		UpdateDrop();
		break;
	case Phase::StandUp:
		UpdateStandUp();
		break;
	case Phase::FirstKeystone:
		UpdateFirstKeystone();
		break;
	case Phase::Flights:
		UpdateFlights();
		break;
	case Phase::Black:
		UpdateBlack();
		break;
	}
	DestroyDepartedKeystones();
}

// The player lies still at the west court under the opening shot; the smoke, the reticle, the camera
// controller and the way out wait for the end.
void PlayerIntroState::TakeOverScene()
{
	Ptr<Animator> animator = Player::GetInstance()->GetAnimator();
	animator->PlayPlayerClip(PlayerClipId::Intro, 0.0f, false, false);
	PauseCurrentClip(*animator.Raw());
	GetGameObject()->GetComponent<ParticleSystem>()->SetEnabled(false);
	myReticle = GameObjectManager::Find("Reticle");
	if (!myReticle.Expired())
	{
		myReticle->SetActive(false);
	}
	Ptr<Transform>& transform = GetTransform();
	transform->SetWorldPosition({ -2200.0f, 1200.0f, -242.0f });
	transform->SetWorldRotation({ 0.0f, 180.0f, 0.0f });
	Ptr<Camera> camera = Camera::GetMainCamera();
	if (!camera.Expired())
	{
		myCamera = camera->GetTransform();
		myCameraController = camera->GetGameObject()->GetComponent<CameraController>();
		if (!myCameraController.Expired())
		{
			myCameraController->SetEnabled(false);
		}
		myCamera->SetWorldPosition({ -1800.0f, 1700.0f, -2600.0f });
		myCamera->SetLocalRotation({ 8.0f, -10.0f, 0.0f });
	}
	// A level without portals has no way out to close.
	std::vector<Ptr<LevelPortal>>& portals = Level::GetPortals();
	myFirstPortal = portals.empty() ? Ptr<LevelPortal>() : portals.front();
	if (!myFirstPortal.Expired())
	{
		myFirstPortal->SetOpen(false);
	}
}

void PlayerIntroState::CreateScriptedObjects()
{
	myDrop = CreateScripted("Dropp", ourDropStart, {}, "Models/Props/Upgrade Station/sm_intro_drop.fbx", "Textured",
		L"Models/Props/Upgrade Station/T_Intro_drop.dds");
	Ptr<MeshRenderer> dropRenderer = myDrop->GetComponent<MeshRenderer>();
	dropRenderer->SetScale({ 100.0f, 100.0f, 100.0f });
	dropRenderer->SetEnabled(false);
	for (int keystone = 0; keystone < static_cast<int>(myKeystones.size()); ++keystone)
	{
		const std::string model = "Animations/Keys/sk_key" + std::to_string(keystone + 1) + ".fbx";
		myKeystones[keystone] = CreateScripted("Crystal", ourKeystoneStart, { 0.0f, -90.0f, 0.0f }, model,
			"Animated_Textured", L"Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds");
		Ptr<Animator> animator = myKeystones[keystone]->AddComponent<Animator>();
		animator->PlayCrystalClip(keystone, 0.0f, false, false);
		PauseCurrentClip(*animator.Raw());
	}
}

// The capsule shows after a second and falls onto the player, who stands up in smoke where it lands.
void PlayerIntroState::UpdateDrop()
{
	if (myTimer > 1.0f && !myDrop.Expired())
	{
		myDrop->GetComponent<MeshRenderer>()->SetEnabled(true);
		myDrop->GetTransform()->SetLocalPosition(ourDropStart - Vector3f(0.0f, ourDropSpeed * (myTimer - 1.0f), 0.0f));
	}
	if (myTimer >= ourDropLanding)
	{
		EnableSmoke();
		DestroyLiving(myDrop);
		ResumeCurrentClip(*Player::GetInstance()->GetAnimator().Raw());
		myPhase = Phase::StandUp;
	}
}

void PlayerIntroState::UpdateStandUp()
{
	if (myTimer > 6.0f)
	{
		if (!myMoveCaptured)
		{
			BeginCameraMove({ -200.0f, 2100.0f, -1350.0f }, { 20.0f, 0.0f, 0.0f });
		}
		else
		{
			BlendCamera(2.0f);
		}
	}
	if (myTimer >= 8.0f)
	{
		ResumeKeystone(0);
		myMoveCaptured = false;
		myPhase = Phase::FirstKeystone;
	}
}

void PlayerIntroState::UpdateFirstKeystone()
{
	if (!myMoveCaptured)
	{
		BeginCameraMove({ -200.0f, 4000.0f, -5000.0f }, { 22.0f, 0.0f, 0.0f });
	}
	else
	{
		BlendCamera(4.0f);
	}
	if (myTimer >= 10.0f)
	{
		ResumeKeystone(1);
		ResumeKeystone(2);
		FlyKeystone(0, { -200.0f, 1200.0f, 2450.0f }, (myTimer - 10.0f) * ourFlightSpeed);
	}
	if (myTimer >= 12.0f)
	{
		myMoveCaptured = false;
		myPhase = Phase::Flights;
	}
}

// Unlike the earlier moves, the last one blends on the update that begins it.
void PlayerIntroState::UpdateFlights()
{
	if (!myMoveCaptured)
	{
		BeginCameraMove({ -200.0f, 4000.0f, -5000.0f }, { 27.0f, 20.0f, 0.0f });
	}
	BlendCamera(4.0f);
	if (myTimer > 12.0f && myTimer < 14.0f)
	{
		FlyKeystone(1, { 1650.0f, 900.0f, 1500.0f }, (myTimer - 12.0f) * ourFlightSpeed);
	}
	if (myTimer > 13.0f && myTimer < 15.0f)
	{
		FlyKeystone(2, { 1650.0f, 900.0f, -400.0f }, (myTimer - 13.0f) * ourFlightSpeed);
	}
	if (myTimer > ourBlack)
	{
		myMoveCaptured = false;
		myPhase = Phase::Black;
		StartFade(ScreenFade::ourClearBlack, ScreenFade::ourOpaqueBlack, ourFadeSeconds);
	}
}

// One fade object at a time: the fade to black, then black held by a fade that stays black, which
// the end turns into the fade back, so the camera controller takes over unseen and the screen
// clears over the second after the player is handed control. A fade that has finished is replaced
// on the next update, in the frame its object goes, so no frame shows the scene uncovered.
void PlayerIntroState::UpdateBlack()
{
	if (myFadeFinished || myFade.Expired())
	{
		StartFade(ScreenFade::ourOpaqueBlack, ScreenFade::ourOpaqueBlack, ourFadeSeconds);
	}
	if (myTimer > ourCameraTakeOver && !myCameraController.Expired())
	{
		myCameraController->SetEnabled(true);
	}
	if (myTimer > ourEnd)
	{
		// The fade back outlives the intro and goes by itself.
		myFade->Fade(ScreenFade::ourOpaqueBlack, ScreenFade::ourClearBlack, ourFadeSeconds);
		myFade = Ptr<ScreenFade>();
		GetGameObject()->GetComponent<PlayerStateMachine>()->SetState(PlayerStateId::Walk, true);
	}
}

// A keystone's handle is let go once it is destroyed, so it is destroyed once whatever happens after.
void PlayerIntroState::DestroyDepartedKeystones()
{
	for (int keystone = 0; keystone < static_cast<int>(myKeystones.size()); ++keystone)
	{
		if (myTimer > ourKeystoneEnds[keystone])
		{
			DestroyLiving(myKeystones[keystone]);
		}
	}
}

void PlayerIntroState::BeginCameraMove(const Vector3f& aPosition, const Vector3f& aRotation)
{
	myMoveCaptured = true;
	if (!myCamera.Expired())
	{
		myCameraMove.Begin(*myCamera.Raw(), aPosition, aRotation);
	}
}

void PlayerIntroState::BlendCamera(const float& aDuration)
{
	if (!myCamera.Expired())
	{
		myCameraMove.Blend(*myCamera.Raw(), aDuration, Vesk::Time::GetDeltaTime());
	}
}

void PlayerIntroState::FlyKeystone(const int& anIndex, const Vector3f& aTarget, const float& aProgress)
{
	Ptr<GameObject>& keystone = myKeystones[anIndex];
	if (!keystone.Expired())
	{
		keystone->GetTransform()->SetLocalPosition(ourKeystoneStart + (aTarget - ourKeystoneStart) * aProgress);
	}
}

void PlayerIntroState::ResumeKeystone(const int& anIndex)
{
	Ptr<GameObject>& keystone = myKeystones[anIndex];
	if (!keystone.Expired())
	{
		ResumeCurrentClip(*keystone->GetComponent<Animator>().Raw());
	}
}

void PlayerIntroState::StartFade(const Color& aFrom, const Color& aTo, const float& aDuration)
{
	myFade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	myFade->Fade(aFrom, aTo, aDuration);
	myFadeFinished = false;
	myFade->GetOnFadeFinished().Add([intro = GetSelf().StaticCast<PlayerIntroState>(), fade = myFade]() mutable
		{
			if (!intro.Expired() && intro->myFade == fade)
			{
				intro->myFadeFinished = true;
			}
		});
}

// Whatever the scene still holds of what the intro took is given back, whether the intro ran to
// its end or was left early; the scripted objects and the black of an unfinished intro go.
void PlayerIntroState::HandBack()
{
	if (!myFade.Expired())
	{
		myFade->GetGameObject()->Destroy();
	}
	if (!myFirstPortal.Expired())
	{
		myFirstPortal->SetOpen(true);
	}
	if (!myReticle.Expired())
	{
		myReticle->SetActive(true);
	}
	if (!myCameraController.Expired())
	{
		myCameraController->SetEnabled(true);
	}
	if (!GetGameObject()->GetComponent<ParticleSystem>()->IsEnabled())
	{
		EnableSmoke();
	}
	DestroyLiving(myDrop);
	for (Ptr<GameObject>& keystone : myKeystones)
	{
		DestroyLiving(keystone);
	}
}

// The smoke starts where the player is, not along the way from where it last emitted.
void PlayerIntroState::EnableSmoke()
{
	Ptr<ParticleSystem> smoke = GetGameObject()->GetComponent<ParticleSystem>();
	smoke->ResetPosition();
	smoke->SetEnabled(true);
}
