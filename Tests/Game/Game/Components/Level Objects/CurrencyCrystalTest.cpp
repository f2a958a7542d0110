#include "LevelObjectFixture.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystalPrefab.h"

#include <memory>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourCrystalAt(-600.0f, PlayerTest::ourFloorTop, 300.0f);
	const std::string ourWhole = "Models/Props/crystal/sm_Crystal_01.fbx";


	struct AfterHit
	{
		int stage;
		std::string model;
		std::vector<bool> colliders;
	};
}

class CurrencyCrystalTest : public LevelObjectTest
{
protected:
	// A crystal as the loader builds it: the whole model and the given number of colliders.
	static Ptr<GameObject> PlaceCrystal(const int& aColliderCount, const int& aStage = 0)
	{
		Ptr<GameObject> crystal = GameObjectManager::Instantiate<CurrencyCrystalPrefab>(ourCrystalAt, {}).StaticCast<GameObject>();
		crystal->GetComponent<MeshRenderer>()->SetModel(ourWhole, true, "Textured", L"Textures/T_Crystal_01.dds",
			L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
		for (int collider = 0; collider < aColliderCount; ++collider)
		{
			Ptr<BoxCollider> box = crystal->AddComponent<BoxCollider>();
			box->SetSize({ 100.0f, 200.0f, 100.0f });
			box->SetStatic(true);
			box->SetLayer(CollisionLayer::Environment);
		}
		crystal->GetComponent<CurrencyCrystal>()->SetStage(aStage);
		return crystal;
	}

	static std::shared_ptr<Vesk::Model> DrawnModel()
	{
		for (const auto& [model, box] : RenderBuffer::GetModels())
		{
			if (model.GetTransform().GetPosition() == ourCrystalAt)
			{
				return model.GetModel();
			}
		}
		return nullptr;
	}

	static std::shared_ptr<Vesk::Model> ModelOf(const std::string& aPath)
	{
		return Vesk::ModelFactory::GetInstance().GetModel(Vesk::NarrowToWide(aPath));
	}

	static std::vector<bool> CollidersOn(GameObject& aCrystal)
	{
		std::vector<bool> enabled;
		for (Ptr<Collider>& collider : aCrystal.GetComponents<Collider>())
		{
			enabled.push_back(collider->IsEnabled());
		}
		return enabled;
	}
};

// Each accepted blow, one a frame, drops five coins 50 above the crystal's foot, cracks it a stage
// further and takes away a collider: the second at the crack, the first at the break. A crystal
// the level places cracked breaks at its next blow; a broken one, or one placed past broken,
// ignores blows.
TEST_F(CurrencyCrystalTest, BreaksStageByStageDroppingFiveCoinsABlow)
{
	const std::string cracked = "Models/Props/crystal/sm_Crystal_02.fbx";
	const std::string broken = "Models/Props/crystal/sm_Crystal_03.fbx";
	struct Case
	{
		int placedStage;
		std::vector<AfterHit> hits;
	};
	const Case cases[] = {
		{ 0, { { 1, cracked, { true, false } }, { 2, broken, { false, false } }, { 2, broken, { false, false } } } },
		{ 1, { { 2, broken, { false, true } }, { 2, broken, { false, true } } } },
		{ 2, { { 2, ourWhole, { true, true } } } },
		{ 3, { { 2, ourWhole, { true, true } } } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.placedStage);
		Ptr<GameObject> crystal = PlaceCrystal(2, testCase.placedStage);
		Ptr<CurrencyCrystal> stages = crystal->GetComponent<CurrencyCrystal>();
		Frame();
		int stage = stages->GetStage();
		for (const AfterHit& expected : testCase.hits)
		{
			const std::size_t coinsBefore = Living("Currency Pickup").size();
			stages->OnHit();
			const bool accepted = expected.stage != stage;
			stage = expected.stage;
			std::vector<Ptr<GameObject>> coins = Living("Currency Pickup");
			ASSERT_EQ(coins.size(), coinsBefore + (accepted ? 5u : 0u));
			for (std::size_t coin = coinsBefore; coin < coins.size(); ++coin)
			{
				EXPECT_EQ(coins[coin].Raw()->GetTransform()->GetWorldPosition(), ourCrystalAt + Vector3f(0.0f, 50.0f, 0.0f));
			}
			EXPECT_EQ(TakeSounds("Sound/Crystal-break.wav").size(), accepted ? 1u : 0u);
			Frame();
			EXPECT_EQ(stages->GetStage(), expected.stage);
			EXPECT_EQ(stages->IsEnabled(), expected.stage < 2);
			EXPECT_EQ(DrawnModel(), ModelOf(expected.model));
			EXPECT_EQ(CollidersOn(*crystal.Raw()), expected.colliders);
		}
		crystal->Destroy();
		Frame();
	}
}

// Two areas, or two colliders, reporting one blow in one frame crack the crystal once.
TEST_F(CurrencyCrystalTest, TakesOneBlowAFrame)
{
	Ptr<CurrencyCrystal> crystal = PlaceCrystal(2)->GetComponent<CurrencyCrystal>();
	Frame();
	EXPECT_FALSE(crystal->WasHitThisFrame());
	crystal->OnHit();
	EXPECT_TRUE(crystal->WasHitThisFrame());
	crystal->OnHit();
	EXPECT_EQ(crystal->GetStage(), 1);
	EXPECT_EQ(Living("Currency Pickup").size(), 5u);
	Frame();
	EXPECT_FALSE(crystal->WasHitThisFrame());
	crystal->OnHit();
	EXPECT_EQ(crystal->GetStage(), 2);
}

// A crystal built with fewer colliders than it has stages to lose breaks all the same.
TEST_F(CurrencyCrystalTest, MissingCollidersAreSkipped)
{
	for (const int colliderCount : { 0, 1 })
	{
		SCOPED_TRACE(colliderCount);
		Ptr<GameObject> crystal = PlaceCrystal(colliderCount);
		Ptr<CurrencyCrystal> stages = crystal->GetComponent<CurrencyCrystal>();
		Frame();
		stages->OnHit();
		EXPECT_EQ(CollidersOn(*crystal.Raw()), std::vector<bool>(colliderCount, true));
		Frame();
		stages->OnHit();
		EXPECT_EQ(stages->GetStage(), 2);
		EXPECT_EQ(CollidersOn(*crystal.Raw()), std::vector<bool>(colliderCount, false));
		crystal->Destroy();
		Frame();
	}
}
