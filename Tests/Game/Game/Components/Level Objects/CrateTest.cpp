/*
 * Tests a crate's two blows and what its breaking leaves behind, in the world LevelObjectTest sets
 * up. The tests call OnHit themselves, with a Frame() between blows because a crate takes only one
 * a frame. Texture and colour are read back from the models drawn, so they show a blow only after
 * the next Frame(), while sounds, smoke and drops are checked straight after it.
 */
#include "LevelObjectFixture.h"

#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CratePrefab.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Also the key DrawnCrate searches by, compared exactly, so no other model may be drawn at
	// this very point.
	const Vector3f ourCrateAt(600.0f, PlayerTest::ourFloorTop, 0.0f);
}

class CrateTest : public LevelObjectTest
{
protected:
	static Ptr<GameObject> PlaceCrate(const Vector3f& aPosition)
	{
		return GameObjectManager::Instantiate<CratePrefab>(aPosition, {}).StaticCast<GameObject>();
	}

	// The crate's record among the static models drawn in the last frame.
	static const Vesk::ModelInstance* DrawnCrate()
	{
		for (const auto& [model, box] : RenderBuffer::GetModels())
		{
			if (model.GetTransform().GetPosition() == ourCrateAt)
			{
				return &model;
			}
		}
		return nullptr;
	}

	static std::string DrawnAlbedo()
	{
		// Nothing here guards against a null DrawnCrate(), so assert that the crate is drawn
		// before calling this.
		const std::wstring name = DrawnCrate()->GetTextures().GetSlot(0)[0]->myName;
		// Copies character by character, which is right only for plain ASCII paths.
		return std::string(name.begin(), name.end());
	}
};

// However many blows land in one frame, the first frame's only crack the crate: it flashes and
// shows its damaged texture. The next blow breaks it where it stands, in a box of smoke.
TEST_F(CrateTest, FirstBlowCracksItAndTheSecondBreaksIt)
{
	Ptr<GameObject> crate = PlaceCrate(ourCrateAt);
	crate->GetComponent<MeshRenderer>()->SetModel("Models/Props/sm_crate.fbx", true, "Textured", L"Textures/T_Crate.dds", L"Textures/T_Default_N.dds",
		L"Textures/T_Default_M.dds");
	Frame();
	ASSERT_NE(DrawnCrate(), nullptr);
	EXPECT_TRUE(DrawnAlbedo().ends_with("Textures/T_Crate.dds")) << DrawnAlbedo();

	Ptr<Crate> hits = crate->GetComponent<Crate>();
	hits->OnHit();
	EXPECT_TRUE(hits->WasHitThisFrame());
	// Same frame as the blow above, so it must not break the crate.
	hits->OnHit();
	Frame();
	ASSERT_NE(DrawnCrate(), nullptr);
	EXPECT_TRUE(DrawnAlbedo().ends_with("Textures/T_CrateDamaged.dds")) << DrawnAlbedo();
	// Red above 1 is the flash.
	EXPECT_GT(DrawnCrate()->GetColor().r, 1.0f);
	EXPECT_FALSE(hits->WasHitThisFrame());
	EXPECT_TRUE(TakeSounds("Sound/Wood-Break.wav").empty());

	hits->OnHit();
	EXPECT_TRUE(crate->IsMarkedForDestroy());
	EXPECT_EQ(TakeSounds("Sound/Wood-Break.wav"), (std::vector<SoundRequest>{ { "Sound/Wood-Break.wav", ourCrateAt, 0.5f, 1.0f } }));
	std::vector<Ptr<GameObject>> smoke = Living("Destroy Smoke");
	ASSERT_EQ(smoke.size(), 1u);
	EXPECT_EQ(smoke[0]->GetTransform()->GetWorldPosition(), ourCrateAt);
	const ParticleSettings& settings = smoke[0]->GetComponent<ParticleSystem>()->GetSettings();
	EXPECT_EQ(settings.myEmissionShape, EmissionShape::Box);
	EXPECT_EQ(settings.myBox, ParticleSettings::Bounds(Vector3f(-75.0f, 0.0f, -75.0f), Vector3f(75.0f, 150.0f, 75.0f)));

	// Breaking only marks the crate for destruction; it is gone after this frame.
	Frame();
	EXPECT_TRUE(GameObjectManager::Find("Crate").Expired());
}

// A seeded run of many breaks: about half leave a health pickup and a tenth a coin, each 75 above
// the crate's foot.
TEST_F(CrateTest, BrokenCratesDropHealthHalfTheTimeAndCurrencyATenth)
{
	CommonUtilities::SeedRandomEngine(16);
	constexpr int crateCount = 400;
	std::vector<Ptr<Crate>> crates;
	for (int index = 0; index < crateCount; ++index)
	{
		// Rows of 20, spaced 100 apart: index 45 lands at x = -500, z = 200.
		const Vector3f place(static_cast<float>(index % 20) * 100.0f - 1000.0f, ourFloorTop, static_cast<float>(index / 20) * 100.0f);
		crates.push_back(PlaceCrate(place)->GetComponent<Crate>());
	}
	Frame();
	for (Ptr<Crate>& crate : crates)
	{
		crate->OnHit();
	}
	// Without this frame the second round of blows would be ignored.
	Frame();
	for (Ptr<Crate>& crate : crates)
	{
		crate->OnHit();
	}

	// No Frame() since the breaks, as pickups start to fly with the frames and would leave the
	// height checked below.
	EXPECT_TRUE(Living("Crate").empty());
	const std::size_t healthDrops = Living("Health Pickup").size();
	const std::size_t currencyDrops = Living("Currency Pickup").size();
	// Allows 160 to 240 health pickups, and 20 to 60 coins below.
	EXPECT_NEAR(static_cast<double>(healthDrops), crateCount * 0.5, 40.0);
	EXPECT_NEAR(static_cast<double>(currencyDrops), crateCount * 0.1, 20.0);
	for (const std::string name : { "Health Pickup", "Currency Pickup" })
	{
		for (Ptr<GameObject> drop : Living(name))
		{
			EXPECT_EQ(drop->GetTransform()->GetWorldPosition().y, ourFloorTop + 75.0f);
		}
	}
}
