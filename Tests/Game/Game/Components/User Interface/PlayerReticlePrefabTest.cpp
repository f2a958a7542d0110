#include "ComponentTypes.h"
#include "../Characters/PlayerFixture.h"

#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/PlayerReticleBehavior.h"
#include "Game/Game/Components/User Interface/PlayerReticlePrefab.h"

#include <fstream>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourModel = "Models/3DCursor/3Dcursor.fbx";
}

class PlayerReticlePrefabTest : public PlayerTest
{
protected:
	Ptr<GameObject> CreateReticle()
	{
		return GameObjectManager::Instantiate<PlayerReticlePrefab>({}, {}).StaticCast<GameObject>();
	}

	// A static model in the reticle's place, until the reticle's own model is in the data.
	void ProvideModel()
	{
		std::ifstream model(TARNWICK_TEST_DATA "/Platform/Fbx/Data/static_textured.fbx", std::ios::binary);
		myData.Replace(ourModel, std::string(std::istreambuf_iterator<char>(model), {}));
	}
};

// The attacks find the reticle by name and the camera leans toward it a little; a missing model
// draws nothing and is named once however many reticles ask for it.
TEST_F(PlayerReticlePrefabTest, BuildsTheNamedReticleAndReportsAMissingModelOnce)
{
	myData.Remove(ourModel);
	testing::internal::CaptureStderr();
	Ptr<GameObject> reticle = CreateReticle();
	CreateReticle()->Destroy();
	Frame();
	const std::string report = testing::internal::GetCapturedStderr();

	EXPECT_EQ(reticle->GetName(), "Reticle");
	const std::vector<std::string> expected = { typeid(MeshRenderer).name(), typeid(CameraInterestPoint).name(),
		typeid(PlayerReticleBehavior).name() };
	EXPECT_EQ(ComponentTypes(*reticle.Raw()), expected);
	EXPECT_FLOAT_EQ(reticle->GetComponent<CameraInterestPoint>()->GetWeight(), 0.5f);
	const std::size_t first = report.find(ourModel);
	ASSERT_NE(first, std::string::npos) << report;
	EXPECT_EQ(report.find(ourModel, first + 1), std::string::npos) << report;

	reticle->GetComponent<MeshRenderer>()->SetEnabled(true);
	Frame();
	EXPECT_TRUE(RenderBuffer::GetModels().empty());
}

// Once its model is there the reticle is drawn, when shown, unlit, twice the model's size and over
// every other model. Under the pause menu the aim leaves the prefab's own size.
TEST_F(PlayerReticlePrefabTest, DrawsItsModelUnlitAndOnTopWhenShown)
{
	ProvideModel();
	CommonUtilities::InputFocusStack::Push("Pause Menu", false, 1);
	Ptr<GameObject> reticle = CreateReticle();
	Frame();
	EXPECT_TRUE(RenderBuffer::GetModels().empty()) << "the reticle starts hidden";

	reticle->GetComponent<MeshRenderer>()->SetEnabled(true);
	Frame();
	ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
	const Vesk::ModelInstance& drawn = RenderBuffer::GetModels().front().myInstance;
	EXPECT_NE(drawn.GetModel(), nullptr);
	EXPECT_TRUE(drawn.drawOnTop);
	EXPECT_EQ(drawn.GetShaderName(), "Textured_No_Lighting");
	EXPECT_EQ(drawn.GetTransform().GetScale(), Vector3f(2.0f, 2.0f, 2.0f));
}
