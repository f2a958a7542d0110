/*
 * Checks that the two pickup prefabs build the expected object and that it reaches the renderer
 * with the right model, shader, scale and albedo. Each table row is instantiated, inspected, run
 * for one frame so that it is drawn, and destroyed before the next row.
 */
#include "LevelObjectFixture.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Game/Components/Level Objects/CurrencyPickup.h"
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"
#include "Game/Game/Components/Level Objects/HealthPickup.h"
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"

#include <string>
#include <typeinfo>
#include <vector>

using CommonUtilities::Vector3f;

using PickupPrefabsTest = LevelObjectTest;

// Each pickup is its named object with its model, drawn textured at its own scale, and then its
// flight; nothing it could collide with.
TEST_F(PickupPrefabsTest, BuildTheirModelAndFlight)
{
	struct Case
	{
		std::string name;
		std::string model;
		std::string albedo;
		float scale;
		// A reference, because type_info cannot be copied; typeid results live as long as the
		// program, so it never dangles.
		const std::type_info& pickup;
	};
	const Case cases[] = {
		{ "Currency Pickup", "Models/Pickups/currency.fbx", "Sprites/UI_currency.dds", 0.015f, typeid(CurrencyPickup) },
		{ "Health Pickup", "Models/Props/Upgrade Station/sm_intro_drop.fbx", "Models/Props/Upgrade Station/T_Intro_drop.dds", 80.0f,
			typeid(HealthPickup) },
	};
	// 1800 units from the player at the origin, so the pickup is still there to be drawn after one
	// frame.
	const Vector3f place(0.0f, ourFloorTop, 1800.0f);
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		// Both branches cast to Ptr<GameObject>, since the conditional needs one common type.
		Ptr<GameObject> pickup = testCase.pickup == typeid(CurrencyPickup)
			? GameObjectManager::Instantiate<CurrencyPickupPrefab>(place, {}).StaticCast<GameObject>()
			: GameObjectManager::Instantiate<HealthPickupPrefab>(place, {}).StaticCast<GameObject>();
		EXPECT_EQ(pickup->GetName(), testCase.name);
		std::vector<Ptr<Component>> components = pickup->GetAllComponents();
		// Exactly two components also proves there is no collider, and the assert guards the
		// indexing below.
		ASSERT_EQ(components.size(), 2u);
		EXPECT_EQ(typeid(*components[0].Raw()), typeid(MeshRenderer));
		EXPECT_EQ(typeid(*components[1].Raw()), testCase.pickup);

		Frame();
		// The fixture's floor and player add nothing to this list, so the one entry is the pickup.
		ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
		const Vesk::ModelInstance& drawn = RenderBuffer::GetModels().front().myInstance;
		EXPECT_EQ(drawn.GetModel(), Vesk::ModelFactory::GetInstance().GetModel(Vesk::NarrowToWide(testCase.model)));
		EXPECT_EQ(drawn.GetShaderName(), "Textured");
		EXPECT_EQ(drawn.GetTransform().GetScale(), Vector3f(testCase.scale, testCase.scale, testCase.scale));
		// The stored name may carry a folder in front, so only its ending is compared.
		const std::wstring albedo = drawn.GetTextures().GetSlot(0)[0]->myName;
		EXPECT_TRUE(albedo.ends_with(Vesk::NarrowToWide(testCase.albedo)));
		// The extra frame clears the pickup away, or the next row would find two models.
		pickup->Destroy();
		Frame();
	}
}
