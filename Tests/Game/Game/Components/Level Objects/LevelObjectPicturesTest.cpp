/*
 * Renders one picture of level objects lined up in two rows and compares it with a stored
 * reference. Local helpers build most objects from their prefabs and dress them as a level would;
 * the test then steps the world once, strikes some of them, lets the effects settle and draws.
 * Order matters: loose drops are cleared after each round of blows and before the two pickups
 * meant for the picture are made. The upgrade, the keystone and the pickups have their behaviour
 * disabled before the next step runs it, since there is no player here.
 */
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CratePrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystalPrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyGatePrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyPickup.h"
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"
#include "Game/Game/Components/Level Objects/GatePrefab.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"
#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"
#include "Game/Game/Components/Level Objects/HealthPickup.h"
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"
#include "Game/Game/Components/Level Objects/HealthUpgrade.h"
#include "Game/Game/Components/Level Objects/HealthUpgradePrefab.h"
#include "Game/Game/Components/Level Objects/Keystone.h"
#include "Game/Game/Components/Level Objects/KeystonePrefab.h"
#include "Game/Game/Components/Level Objects/Switch.h"
#include "Game/Game/Components/Level Objects/SwitchPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	// The model, shader and albedo a scene document gives an object, as the loader sets them.
	void ShowModel(GameObject& anObject, const std::string& aModel, const std::string& aShader, const std::wstring& anAlbedo)
	{
		anObject.GetComponent<MeshRenderer>()->SetModel(aModel, true, aShader, anAlbedo, L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	}

	// The prefab must already bring a MeshRenderer, because ShowModel dereferences it without a
	// check. Prefab cannot be deduced from the arguments, so callers name it.
	template <typename Prefab>
	Ptr<GameObject> Place(const Vector3f& aPosition, const std::string& aModel, const std::wstring& anAlbedo, const std::string& aShader = "Textured")
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<Prefab>(aPosition, {}).template StaticCast<GameObject>();
		ShowModel(*object.Raw(), aModel, aShader, anAlbedo);
		return object;
	}

	// Held still where they are made: a pickup flies to the player, who is not in this picture.
	void HoldPickups()
	{
		// Disables the component rather than the object, so the movement stops while the model is
		// still drawn.
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (Ptr<CurrencyPickup> currency = object->GetComponent<CurrencyPickup>(); !currency.Expired())
			{
				currency->SetEnabled(false);
			}
			if (Ptr<HealthPickup> health = object->GetComponent<HealthPickup>(); !health.Expired())
			{
				health->SetEnabled(false);
			}
		}
	}

	// The pickups that blows set loose leave the picture.
	void RemoveDrops()
	{
		// Drops are held first, then destroyed by name, so the names below have to match those the
		// pickup prefabs give. Everything with these names goes, including pickups placed on
		// purpose.
		HoldPickups();
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == "Currency Pickup" || object->GetName() == "Health Pickup")
			{
				object->Destroy();
			}
		}
	}

	Ptr<GameObject> Crystal(const float anX)
	{
		// The crystals share the back row's depth and use a shader without lighting, so only anX
		// differs between them.
		return Place<CurrencyCrystalPrefab>({ anX, 0.0f, 320.0f }, "Models/Props/crystal/sm_Crystal_01.fbx", L"Textures/T_Crystal_01.dds",
			"Textured_No_Lighting");
	}
}

// Every level object in the states a player meets, under the game's sun on a stone floor. Back row,
// left to right: a gate, the three crystal stages, a currency gate. Front row: a crate whole and
// damaged, a switch dark and lit, a healing station full and drained, a health upgrade, a keystone
// and the two pickups.
TEST(LevelObjectPictures, EveryObjectInEveryStateItShows)
{
	// Read before the world is built, so the output folder does not depend on anything the world
	// may do to the working directory.
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	// At 1/30 s a frame, the 15 steps before the drawing last half a second, well short of the
	// switch's two seconds.
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 800, 400 }, .emptyScenes = true });
	GameObjectManager::CreateGameObject("Camera", { 0.0f, 560.0f, -700.0f }, { 30.0f, 0.0f, 0.0f })->AddComponent<Camera>();
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Floor", { 0.0f, 0.0f, 150.0f }, {});
	floor->AddComponent<MeshRenderer>();
	ShowModel(*floor.Raw(), "Models/Kit/sm_kit_floor_1000.fbx", "Textured", L"Textures/Kit/T_Kit_Level1_Floor.dds");
	floor->GetComponent<MeshRenderer>()->SetScale({ 1.8f, 1.0f, 0.8f });

	Place<GatePrefab>({ -560.0f, 0.0f, 340.0f }, "Models/Props/sm_gate.fbx", L"Textures/T_Gate.dds")->GetComponent<MeshRenderer>()->SetScale({ 2.0f, 1.0f, 1.0f });
	// These receive none, one and two blows by index, which gives the three stages side by side.
	Ptr<GameObject> crystals[] = { Crystal(-300.0f), Crystal(-150.0f), Crystal(0.0f) };
	Place<CurrencyGatePrefab>({ 340.0f, 0.0f, 340.0f }, "Models/Props/sm_currency_gate.fbx", L"Textures/T_CurrencyGate.dds");

	// In each pair here and below, index 0 stays untouched and index 1 is struck once, so both
	// states appear together.
	Ptr<GameObject> crates[] = { Place<CratePrefab>({ -620.0f, 0.0f, 20.0f }, "Models/Props/sm_crate.fbx", L"Textures/T_Crate.dds"),
		Place<CratePrefab>({ -470.0f, 0.0f, 20.0f }, "Models/Props/sm_crate.fbx", L"Textures/T_Crate.dds") };
	Ptr<GameObject> switches[] = { Place<SwitchPrefab>({ -330.0f, 0.0f, 20.0f }, "Models/Props/sm_switch.fbx", L"Textures/T_Switch_Deactivated.dds"),
		Place<SwitchPrefab>({ -220.0f, 0.0f, 20.0f }, "Models/Props/sm_switch.fbx", L"Textures/T_Switch_Deactivated.dds") };
	// Instantiated without Place, so the stations' look comes from the prefab alone.
	Ptr<GameObject> stations[] = { GameObjectManager::Instantiate<HealingStationPrefab>({ -80.0f, 0.0f, 20.0f }, {}).StaticCast<GameObject>(),
		GameObjectManager::Instantiate<HealingStationPrefab>({ 60.0f, 0.0f, 20.0f }, {}).StaticCast<GameObject>() };
	// Disabled before the first step, so neither the upgrade nor the keystone gets to run its
	// pickup logic; their renderers stay on.
	Place<HealthUpgradePrefab>({ 180.0f, 0.0f, 20.0f }, "Models/Props/sm_health_upgrade.fbx", L"Textures/T_HealthUpgrade.dds")
		->GetComponent<HealthUpgrade>()
		->SetEnabled(false);
	Place<KeystonePrefab>({ 300.0f, 0.0f, 20.0f }, "Models/Props/sm_keystone.fbx", L"Textures/T_Keystone.dds")->GetComponent<Keystone>()->SetEnabled(false);
	world.Step();

	// OnHit is called directly, so no player or weapon collider is needed to deliver the blows.
	crates[1]->GetComponent<Crate>()->OnHit();
	switches[1]->GetComponent<Switch>()->OnHit();
	stations[1]->GetComponent<HealingStation>()->OnHit();
	crystals[1]->GetComponent<CurrencyCrystal>()->OnHit();
	crystals[2]->GetComponent<CurrencyCrystal>()->OnHit();
	RemoveDrops();
	world.Step();
	// The second blow falls a frame after the first, so the crystal takes them as separate blows.
	// Its drops need clearing again.
	crystals[2]->GetComponent<CurrencyCrystal>()->OnHit();
	RemoveDrops();
	// Made only after the last RemoveDrops, which would otherwise destroy them by name, and held
	// before the next step can move them.
	GameObjectManager::Instantiate<CurrencyPickupPrefab>({ 430.0f, 60.0f, 20.0f }, {});
	GameObjectManager::Instantiate<HealthPickupPrefab>({ 540.0f, 60.0f, 20.0f }, {});
	HoldPickups();
	// Past the blows' flashes, within the lit switch's two seconds.
	world.Step(15);
	EXPECT_TRUE(MatchesReference(world.Draw(), "level_objects_line_up", outputFolder));
}
