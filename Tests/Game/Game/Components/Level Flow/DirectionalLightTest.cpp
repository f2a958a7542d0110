#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Engine/brin/graphics/ShadowPass.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"

#include <array>

using CommonUtilities::Vector3f;

namespace
{
	std::array<float, 4> Channels(const CommonUtilities::Color& aColor)
	{
		return { aColor.r, aColor.g, aColor.b, aColor.a };
	}
}

class DirectionalLightTest : public ObjectModelTest
{
protected:
	SceneLight mySceneLight;
	ShadowPass myShadowPass;
};

// The game scene's sun: "DirLight" high above the level, tilted down, whose pose the shadow pass
// renders from once the render loop has taken the frame over, in white until a level colours it.
TEST_F(DirectionalLightTest, ThePrefabsLightReachesTheShadowPassAtTheHandOver)
{
	Ptr<DirectionalLightPrefab> light = GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	EXPECT_EQ(light->GetName(), "DirLight");
	EXPECT_FALSE(light->GetComponent<DirectionalLightComponent>().Expired());

	Frame();
	EXPECT_EQ(myShadowPass.GetLight().position, Vector3f());
	mySceneLight.HandOver(myShadowPass);

	EXPECT_EQ(myShadowPass.GetLight().position, Vector3f(10000.0f, 10000.0f, 20000.0f));
	EXPECT_EQ(myShadowPass.GetLight().rotation, Vector3f(60.0f, 200.0f, 0.0f));
	EXPECT_EQ(Channels(myShadowPass.GetLight().color), (std::array{ 1.0f, 1.0f, 1.0f, 1.0f }));
}

// What a logic frame sets (the light object's move and the level's colour) waits for the
// hand-over: until then the render side keeps drawing the previous frame's light, whole.
TEST_F(DirectionalLightTest, ALogicFramesPoseAndColourCrossTogetherAtTheNextHandOver)
{
	Ptr<DirectionalLightPrefab> light = GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	Frame();
	mySceneLight.HandOver(myShadowPass);

	light->GetTransform()->SetLocalPosition({ 1.0f, 2.0f, 3.0f });
	light->GetTransform()->SetLocalRotation({ 4.0f, 5.0f, 6.0f });
	SceneLight::SetColor({ 0.5535f, 0.9f, 0.3805f, 0.3f });
	Frame();

	EXPECT_EQ(myShadowPass.GetLight().position, Vector3f(10000.0f, 10000.0f, 20000.0f));
	EXPECT_EQ(Channels(myShadowPass.GetLight().color), (std::array{ 1.0f, 1.0f, 1.0f, 1.0f }));
	mySceneLight.HandOver(myShadowPass);
	EXPECT_EQ(myShadowPass.GetLight().position, Vector3f(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(myShadowPass.GetLight().rotation, Vector3f(4.0f, 5.0f, 6.0f));
	EXPECT_EQ(Channels(myShadowPass.GetLight().color), (std::array{ 0.5535f, 0.9f, 0.3805f, 0.3f }));
}
