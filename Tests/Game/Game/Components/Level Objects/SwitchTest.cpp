#include "GateFixture.h"

#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Game/Components/Level Objects/Switch.h"
#include "Game/Game/Components/Level Objects/SwitchPrefab.h"

#include <fstream>
#include <iterator>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourSwitchSpot(0.0f, PlayerTest::ourFloorTop, 300.0f);
	const Vector3f ourGateSpot(0.0f, PlayerTest::ourFloorTop, 800.0f);
	const Vector3f ourBlowSpot = ourSwitchSpot + Vector3f(0.0f, 100.0f, 0.0f);
}

// A switch drawn with a kit mesh and two stand-in pictures for its dark and lit looks, and its gate.
class SwitchTest : public GateFixture
{
protected:
	SwitchTest()
	{
		std::ifstream picture(std::filesystem::path(TARNWICK_DATA_DIR) / "Textures/T_Default_M.dds", std::ios::binary);
		const std::string bytes{ std::istreambuf_iterator<char>(picture), std::istreambuf_iterator<char>() };
		for (const char* look : { ourDark, ourLit })
		{
			myData.Replace(look, bytes);
		}
	}

	Ptr<Switch> MakeSwitch(const std::uint32_t& aGateId, const int& aColliders = 1)
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<SwitchPrefab>(ourSwitchSpot, {}).StaticCast<GameObject>();
		object->GetComponent<MeshRenderer>()->SetModel("Models/Kit/sm_kit_pillar.fbx", false, "Textured",
			Vesk::NarrowToWide(ourDark), L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
		for (int collider = 0; collider < aColliders; ++collider)
		{
			AddBox(*object.Raw(), { 100.0f, 150.0f, 100.0f });
		}
		Ptr<Switch> lever = object->GetComponent<Switch>();
		lever->SetGateId(aGateId);
		return lever;
	}

	// The albedo the switch was last drawn with: the only static model in the world.
	static std::string DrawnLook()
	{
		const auto& models = RenderBuffer::GetModels();
		if (models.size() != 1)
		{
			return "";
		}
		const std::wstring albedo = models.front().myInstance.GetTextures().GetSlot(0)[0]->myName;
		return std::string(albedo.begin(), albedo.end());
	}

	static bool DrawnLit()
	{
		return DrawnLook().ends_with(ourLit);
	}

	static constexpr const char* ourDark = "Textures/T_Switch_Deactivated.dds";
	static constexpr const char* ourLit = "Textures/T_Switch_Active.dds";
};

// A blow lights the switch with a sound and sends one trail from above it; the gate starts to open in
// the frame the trail arrives, not before.
TEST_F(SwitchTest, ABlowSendsATrailAndTheGateOpensOnItsArrival)
{
	Ptr<Gate> gate = MakeGate(7, ourGateSpot);
	Ptr<Switch> lever = MakeSwitch(7);
	Frame();
	EXPECT_TRUE(DrawnLook().ends_with(ourDark)) << DrawnLook();

	Strike(ourBlowSpot);
	Frame();
	ASSERT_EQ(CountOf("Magic Trail"), 1);
	EXPECT_TRUE(lever->IsLit());
	Frame();
	EXPECT_TRUE(DrawnLit()) << DrawnLook();
	const std::vector<SoundRequest> expected = { { "Sound/Switch.wav", ourSwitchSpot, 0.2f, 1.0f } };
	EXPECT_EQ(std::ranges::count(mySounds, expected.front()), 1);

	int frames = 0;
	while (gate->GetState() == GateState::Closed && frames < 120)
	{
		Frame();
		++frames;
	}
	EXPECT_EQ(gate->GetState(), GateState::Opening);
	// About 510 units from above the switch to the gate, at 1000 a second.
	EXPECT_NEAR(static_cast<float>(frames) * ourStep, 0.5f, 0.1f);
	Frame(1.0f);
	EXPECT_TRUE(gate->IsOpen());
}

// Blows on a lit switch keep it lit two seconds from the last one, with no second trail or sound;
// once dark, a blow lights it again, and with its gate open sends nothing.
TEST_F(SwitchTest, BlowsOnALitSwitchOnlyHoldItLit)
{
	Ptr<Gate> gate = MakeGate(7, ourGateSpot);
	Ptr<Switch> lever = MakeSwitch(7);
	Frame();
	Strike(ourBlowSpot);
	Frame();
	EXPECT_EQ(TakeSoundCount("Sound/Switch.wav"), 1);
	Frame(1.5f);
	Strike(ourBlowSpot);
	Frame();
	EXPECT_EQ(CountOf("Magic Trail"), 1) << "the first trail lingers, and no second one came";
	EXPECT_EQ(TakeSoundCount("Sound/Switch.wav"), 0);
	Frame(1.5f);
	EXPECT_TRUE(lever->IsLit()) << "the second blow restarted the two seconds";
	EXPECT_TRUE(DrawnLit());
	Frame(0.5f);
	EXPECT_FALSE(lever->IsLit());
	EXPECT_FALSE(DrawnLit()) << DrawnLook();

	ASSERT_TRUE(gate->IsOpen());
	Frame(2.0f);
	Strike(ourBlowSpot);
	Frame();
	EXPECT_EQ(CountOf("Magic Trail"), 0);
	EXPECT_TRUE(lever->IsLit());
	EXPECT_EQ(TakeSoundCount("Sound/Switch.wav"), 1);
}

// A switch whose gate id names no gate, or whose gate is gone, lights and sounds but sends nothing.
TEST_F(SwitchTest, ASwitchWithoutItsGateOnlyLights)
{
	MakeGate(7, ourGateSpot);
	Ptr<Switch> lever = MakeSwitch(8);
	Frame();
	Strike(ourBlowSpot);
	Frame();
	EXPECT_EQ(CountOf("Magic Trail"), 0);
	EXPECT_TRUE(lever->IsLit());
	EXPECT_EQ(TakeSoundCount("Sound/Switch.wav"), 1);
}

// A trail still on its way when its switch goes arrives harmlessly.
TEST_F(SwitchTest, ATrailThatOutlivesItsSwitchIsHarmless)
{
	Ptr<Gate> gate = MakeGate(7, ourGateSpot);
	Ptr<Switch> lever = MakeSwitch(7);
	Frame();
	Strike(ourBlowSpot);
	Frame();
	lever->GetGameObject()->Destroy();
	for (int frame = 0; frame < 30; ++frame)
	{
		Frame();
	}
	EXPECT_EQ(gate->GetState(), GateState::Closed);
}

// One blow touching both of a switch's colliders counts once: one flash, one unit of ammunition.
TEST_F(SwitchTest, ABlowOnTwoCollidersCountsOnce)
{
	MakeGate(7, ourGateSpot);
	MakeSwitch(7, 2);
	Frame();
	Statistic(PlayerStatsKey::Ammo) = 0;
	Strike(ourBlowSpot);
	Frame();
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 1);
	EXPECT_EQ(CountOf("Magic Trail"), 1);
}
