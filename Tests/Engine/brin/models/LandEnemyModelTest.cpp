#include "ModelSceneFixture.h"

#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

using Vesk::AnimationPlayer;
using Vesk::AnimationState;
using Vesk::ModelFactory;

// The grounded enemy's model on screen, placed as its prefab places it (yaw -90, so it faces +Z)
// with the camera behind or in front of it. Its mouth is the one pink thing on it, and the lining
// sits inside the body: pink shows only through an open mouth seen from the front, never through
// its back, which would take faces wound the wrong way round.
class LandEnemyModelTest : public ModelSceneTest
{
protected:
	std::size_t CountMouthPixels(const float aYaw, const wchar_t* aClip, const float aTime)
	{
		Vesk::AnimatedModelInstance enemy = ModelFactory::GetInstance().GetAnimatedModelInstance(
			L"Animations/Land enemy/sk_land_enemy_rig.fbx", "Animated_Textured", L"Textures/T_enemywaddle.dds", L"", L"");
		enemy.SetTransform(Vesk::Transform({ 0, 0, 0 }, { 0, aYaw, 0 }, { 1, 1, 1 }));
		myCamera.SetPosition({ 0.0f, 250.0f, -330.0f });
		myCamera.SetRotation({ 25.0f, 0.0f, 0.0f });
		AnimationPlayer player = ModelFactory::GetInstance().GetAnimationPlayer(aClip, enemy.GetModel());
		player.SetLooping(true);
		player.SetState(AnimationState::Playing);
		player.Update(aTime);
		enemy.UpdateAnimation(player);
		const Platform::Pixels picture = RenderFrame([&](bool aLightPass) { DrawModel(enemy, aLightPass); });

		std::size_t count = 0;
		for (std::size_t offset = 0; offset + 3 < picture.rgba.size(); offset += 4)
		{
			const int red = picture.rgba[offset];
			const int green = picture.rgba[offset + 1];
			const int blue = picture.rgba[offset + 2];
			count += red > 120 && red > green + 50 && red > blue + 40 && blue + 5 >= green ? 1u : 0u;
		}
		return count;
	}
};

TEST_F(LandEnemyModelTest, TheMouthShowsOnlyOpenAndFromTheFront)
{
	EXPECT_LT(CountMouthPixels(-90.0f, L"Animations/Land enemy/a_land_enemy_idle.fbx", 0.4f), 3u);
	EXPECT_LT(CountMouthPixels(-90.0f, L"Animations/Land enemy/a_land_enemy_run.fbx", 0.2f), 3u);
	EXPECT_GT(CountMouthPixels(90.0f, L"Animations/Land enemy/a_land_enemy_attack.fbx", 0.4f), 60u);
}
