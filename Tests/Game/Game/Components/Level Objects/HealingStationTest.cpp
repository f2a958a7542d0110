#include "LevelObjectFixture.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"
#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"

#include <memory>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourStationAt(0.0f, PlayerTest::ourFloorTop, 700.0f);
}

class HealingStationTest : public LevelObjectTest
{
protected:
	HealingStationTest()
	{
		Ptr<GameObject> station = GameObjectManager::Instantiate<HealingStationPrefab>(ourStationAt, {}).StaticCast<GameObject>();
		// A model the document may still give; the station never draws it.
		station->GetComponent<MeshRenderer>()->SetModel("Models/Kit/sm_kit_wall.fbx", true, "", L"Textures/T_Default_M.dds", L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		myStation = station->GetComponent<HealingStation>();
		Frame();
	}

	// The models drawn at the station's foot in the last frame.
	static std::vector<std::shared_ptr<Vesk::Model>> DrawnModels()
	{
		std::vector<std::shared_ptr<Vesk::Model>> drawn;
		for (const auto& [model, box] : RenderBuffer::GetModels())
		{
			if (model.GetTransform().GetPosition() == ourStationAt)
			{
				drawn.push_back(model.GetModel());
			}
		}
		return drawn;
	}

	static std::shared_ptr<Vesk::Model> ModelOf(const std::string& aPath)
	{
		return Vesk::ModelFactory::GetInstance().GetModel(Vesk::NarrowToWide(aPath));
	}

	Ptr<HealingStation> myStation;
};

// Only the liquid, under its pitch and at a hundredth of its size, and the glass are drawn.
TEST_F(HealingStationTest, DrawsOnlyItsLiquidAndGlass)
{
	const std::vector<std::shared_ptr<Vesk::Model>> expected = {
		ModelOf("Models/Props/Healing Station/sm_Healing_Station_Liquid_Large.fbx"),
		ModelOf("Models/Props/Healing Station/sm_Healing_Station_Glass.fbx"),
	};
	EXPECT_EQ(DrawnModels(), expected);
	Ptr<Transform> liquid = myStation->GetTransform()->FindChild("Liquid");
	ASSERT_FALSE(liquid.Expired());
	EXPECT_EQ(liquid->GetLocalRotation(), Vector3f(90.0f, 0.0f, 0.0f));
	EXPECT_EQ(liquid->GetGameObject()->GetComponent<MeshRenderer>()->GetScale(), Vector3f(0.01f, 0.01f, 0.01f));
}

// The first blow drains the tank to its small liquid and drops one health pickup 50 above the
// station's foot; the station is empty after that.
TEST_F(HealingStationTest, DrainsOnceWithItsPickup)
{
	myStation->OnHit();
	EXPECT_TRUE(myStation->WasHitThisFrame());
	myStation->OnHit();
	EXPECT_EQ(TakeSounds("Sound/Drain_liquid.wav"), (std::vector<SoundRequest>{ { "Sound/Drain_liquid.wav", ourStationAt, 1.0f, 1.0f } }));
	std::vector<Ptr<GameObject>> pickups = Living("Health Pickup");
	ASSERT_EQ(pickups.size(), 1u);
	EXPECT_EQ(pickups[0]->GetTransform()->GetWorldPosition(), ourStationAt + Vector3f(0.0f, 50.0f, 0.0f));
	Frame();
	EXPECT_EQ(DrawnModels().front(), ModelOf("Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx"));

	Frame();
	myStation->OnHit();
	EXPECT_TRUE(TakeSounds("Sound/Drain_liquid.wav").empty());
	EXPECT_EQ(Living("Health Pickup").size(), 1u);
}
