/*
 * Sells passage through a gate for the player's currency. OnHit either takes the cost and starts
 * the opening, or shows a prompt when the player has too little. Update then sinks the gate from
 * the closed to the open position that Start worked out, and switches its collider off at the
 * bottom. The opening flag ends with the movement, while the paid flag stays set.
 */
#include "Game/Game/Components/Level Objects/CurrencyGate.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Objects/FirstCollider.h"
#include "Game/Game/Components/User Interface/Image.h"

namespace
{
	constexpr float ourPromptSeconds = 2.0f;
	constexpr float ourPromptSecondsAgain = 1.5f;
}

void CurrencyGate::Start()
{
	// Both ends are fixed here in world space, so moving the gate after Start does not move its
	// path.
	myClosedPosition = GetTransform()->GetWorldPosition();
	myOpenPosition = myClosedPosition - CommonUtilities::Vector3f(0.0f, ourSinkDepth, 0.0f);
}

void CurrencyGate::Update()
{
	if (!myOpening)
	{
		return;
	}
	myProgress += Vesk::Time::GetDeltaTime() * ourSinkRate;
	if (myProgress >= 1.0f)
	{
		// Capped so that the last step lands exactly on the open position; 1.02, for example,
		// becomes 1.
		myProgress = 1.0f;
		myOpening = false;
		// Only now does the collider go, so the gate keeps blocking, and can still be hit, while
		// it sinks.
		EnableFirstCollider(*GetGameObject().Raw(), false);
	}
	GetTransform()->SetWorldPosition(CommonUtilities::Lerp(myClosedPosition, myOpenPosition, CommonUtilities::SmoothStep(myProgress)));
}

// Paid through the player, so that whoever shows the currency hears of it; and only once, whatever
// still reaches the gate afterwards.
void CurrencyGate::OnHit()
{
	// One blow may arrive several times in a frame; without this test each arrival would tint the
	// gate and play the sound again.
	if (myLastHitFrame == Vesk::Time::GetFrameCount())
	{
		return;
	}
	myLastHitFrame = Vesk::Time::GetFrameCount();
	GetGameObject()->GetComponent<DamageTint>()->Trigger();
	AudioSource::PlayOneShot2D("Sound/Currency_Gate_Hit.wav", 0.8f);
	// A paid gate still reacts to the blow with tint and sound, but neither charges again nor
	// shows the prompt.
	if (myPaid)
	{
		return;
	}
	Ptr<Player> player = Player::GetInstance();
	// Having exactly the cost is enough: with a cost of 50, 50 opens the gate and 49 brings up the
	// prompt.
	if (player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Currency) >= myCost)
	{
		player->AddCurrency(-myCost);
		AudioSource::PlayOneShot2D("Sound/Currency_Gate_Rumble.wav", 0.6f);
		myOpening = true;
		myPaid = true;
		return;
	}
	ShowPrompt();
}

bool CurrencyGate::IsPaid() const
{
	return myPaid;
}

const Ptr<GameObject>& CurrencyGate::GetPrompt() const
{
	return myPrompt;
}

void CurrencyGate::ShowPrompt()
{
	// A prompt still on screen gets its time set to 1.5 seconds instead of a second one being
	// stacked on it; once it has expired, the next refused blow makes a new one.
	if (!myPrompt.Expired())
	{
		myPrompt->GetComponent<DelayedDestroy>()->SetTime(ourPromptSecondsAgain);
		return;
	}
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	// Placed in pixels from the current resolution: 1920 by 1080 gives x 960 and y 378.
	myPrompt = GameObjectManager::CreateGameObject("Currency Prompt",
		{ static_cast<float>(resolution.width) * 0.5f, static_cast<float>(resolution.height) * 0.35f, 1.0f }, {});
	myPrompt->AddComponent<DelayedDestroy>()->SetTime(ourPromptSeconds);
	Ptr<Image> image = myPrompt->AddComponent<Image>();
	image->SetSprite("Sprites/UI_currency_unlock.dds");
	image->UpdateSize();
}
