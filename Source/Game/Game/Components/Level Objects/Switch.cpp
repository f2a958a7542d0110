/*
 * Lights up when hit and opens the gate with the matching id by way of a magic trail. Start finds
 * the gate, OnHit sends the trail, and the trail's arrival leads through OnTrailArrived to
 * Gate::Open. The light runs on myActiveTimer: above zero the switch is lit, and Update counts it
 * down and restores the unlit texture.
 */
#include "Game/Game/Components/Level Objects/Switch.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/MagicTrail.h"
#include "Game/Game/Components/Characters/MagicTrailPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Gate.h"

#include <algorithm>

namespace
{
	const CommonUtilities::Vector3f ourTrailStart(0.0f, 100.0f, 0.0f);
}

void Switch::Start()
{
	// The level's gates must be listed with their ids set by now, as the search runs only here.
	// Without a match myGate stays empty, and the switch still lights but opens nothing.
	const std::vector<Ptr<Gate>>& gates = Level::GetGates();
	const auto gate = std::ranges::find_if(gates, [this](const Ptr<Gate>& aGate) { return aGate->GetId() == myGateId; });
	if (gate != gates.end())
	{
		myGate = *gate;
	}
}

void Switch::Update()
{
	if (myActiveTimer <= 0.0f)
	{
		return;
	}
	myActiveTimer -= Vesk::Time::GetDeltaTime();
	if (myActiveTimer <= 0.0f)
	{
		// Set to exactly zero because OnHit compares with zero before lighting up; a remainder
		// such as -0.01 would skip the sound and the lit texture.
		myActiveTimer = 0.0f;
		ShowLit(false);
	}
}

bool Switch::OnHit()
{
	// A further hit in the same frame is reported as not counted.
	if (myLastHitFrame == Vesk::Time::GetFrameCount())
	{
		return false;
	}
	myLastHitFrame = Vesk::Time::GetFrameCount();
	// Tested before the timer is refilled below, so a hit on a lit switch sends no second trail.
	if (!myGate.Expired() && !myGate->IsOpen() && myActiveTimer <= 0.0f)
	{
		SendTrail();
	}
	if (myActiveTimer == 0.0f)
	{
		AudioSource::PlayOneShot("Sound/Switch.wav", GetTransform()->GetWorldPosition(), 0.2f, 1.0f);
		ShowLit(true);
	}
	// Every counted hit restarts the full duration, so hitting a lit switch keeps it lit for
	// longer.
	myActiveTimer = myActiveDuration;
	GetGameObject()->GetComponent<DamageTint>()->Trigger();
	return true;
}

void Switch::OnTrailArrived()
{
	// The gate may have gone while the trail was on its way.
	if (!myGate.Expired())
	{
		myGate->Open();
	}
}

void Switch::SetGateId(const std::uint32_t& anId)
{
	myGateId = anId;
}

std::uint32_t Switch::GetGateId() const
{
	return myGateId;
}

bool Switch::IsLit() const
{
	return myActiveTimer > 0.0f;
}

// The trail may outlive the switch, which the scene can take first: its callback asks.
void Switch::SendTrail()
{
	Ptr<MagicTrailPrefab> trailObject = GameObjectManager::Instantiate<MagicTrailPrefab>(GetTransform()->GetWorldPosition() + ourTrailStart, {});
	Ptr<MagicTrail> trail = trailObject->GetComponent<MagicTrail>();
	trail->SetTarget(myGate->GetTransform()->GetWorldPosition());
	trail->GetOnArrived()->SubscribeLambda([self = GetSelf().StaticCast<Switch>()]() mutable
		{
			if (!self.Expired())
			{
				self->OnTrailArrived();
			}
		});
}

void Switch::ShowLit(const bool& aLit)
{
	GetGameObject()->GetComponent<MeshRenderer>()->SetTextures(aLit ? "Textures/T_Switch_Active.dds" : "Textures/T_Switch_Deactivated.dds",
		"Textures/T_Default_N.dds", "Textures/T_Default_M.dds");
}
