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
}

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
// every other model.
TEST_F(PlayerReticlePrefabTest, DrawsItsModelUnlitAndOnTopWhenShown)
{
	ProvideModel();
	Ptr<GameObject> reticle = CreateReticle();
	Frame();
	EXPECT_TRUE(RenderBuffer::GetModels().empty()) << "the reticle starts hidden";

	reticle->GetComponent<MeshRenderer>()->SetEnabled(true);
	Frame();
	ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
	const Vesk::ModelInstance& drawn = RenderBuffer::GetModels().front();
	EXPECT_NE(drawn.GetModel(), nullptr);
	EXPECT_TRUE(drawn.drawOnTop);
	EXPECT_EQ(drawn.GetShaderName(), "Textured_No_Lighting");
	EXPECT_EQ(drawn.GetTransform().GetScale(), Vector3f(2.0f, 2.0f, 2.0f));
}

// Until the aim comes, the reticle stays hidden 100 units ahead of the player on the ground, so
// that a swing turned to it keeps the player's facing.
TEST_F(PlayerReticlePrefabTest, StaysHiddenAheadOfThePlayerAlongItsFacing)
{
	struct Case
	{
		float yaw;
		Vector3f ahead;
	};
	const Case cases[] = {
		{ 0.0f, { 0.0f, 0.0f, 100.0f } },
		{ 90.0f, { 100.0f, 0.0f, 0.0f } },
		{ 180.0f, { 0.0f, 0.0f, -100.0f } },
		{ -45.0f, { -70.7107f, 0.0f, 70.7107f } },
	};
	Ptr<GameObject> reticle = CreateReticle();
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.yaw);
		myPlayerObject->GetTransform()->SetLocalRotation({ 0.0f, testCase.yaw, 0.0f });
		Frame();
		const Vector3f offset = reticle->GetTransform()->GetWorldPosition() -
			myPlayerObject->GetTransform()->GetWorldPosition();
		EXPECT_NEAR(offset.x, testCase.ahead.x, 1e-2f);
		EXPECT_NEAR(offset.y, testCase.ahead.y, 1e-2f);
		EXPECT_NEAR(offset.z, testCase.ahead.z, 1e-2f);
		EXPECT_FALSE(reticle->GetComponent<MeshRenderer>()->IsEnabled());
	}
}
