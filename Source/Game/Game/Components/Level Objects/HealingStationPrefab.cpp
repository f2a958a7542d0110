/*
 * Assembles the station from a parent that holds the logic and two child objects that hold the
 * visible models.
 */
#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"

#include <string>

namespace
{
	// The parts share one set of textures, so only name, rotation, model and scale are passed in.
	void AddPart(GameObject& aStation, const std::string& aName, const CommonUtilities::Vector3f& aRotation, const std::string& aModel,
		const float& aScale)
	{
		Ptr<GameObject> part = GameObjectManager::CreateGameObject(aName, {}, aRotation);
		Ptr<MeshRenderer> renderer = part->AddComponent<MeshRenderer>();
		renderer->SetModel(aModel, true, "", L"Models/Props/Healing Station/T_Healing_Station.dds", L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		renderer->SetScale({ aScale, aScale, aScale });
		part->GetTransform()->SetParent(aStation.GetTransform());
	}
}

void HealingStationPrefab::Build()
{
	SetName("HealingStation");
	AddComponent<HealingStation>();
	// HealingStation::Start fetches this renderer to switch it off, so it has to exist although it
	// draws nothing.
	AddComponent<MeshRenderer>();
	// HealingStation::OnHit finds this part by its name to swap in the small model, so the two
	// names must match.
	AddPart(*this, "Liquid", { 90.0f, 0.0f, 0.0f }, "Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx", 0.01f);
	AddPart(*this, "", {}, "Models/Props/Healing Station/sm_Healing_Station_Glass.fbx", 1.0f);
}
