#include "ModelSceneFixture.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"

#include <gtest/gtest.h>

#include <cstddef>

using Vesk::AnimationPlayer;
using Vesk::AnimationState;
using Vesk::ModelFactory;

// The flying enemy's model on screen in its ordinary skin, placed as its prefab places it (yaw -90,
// so it faces +Z) and seen from in front or from behind. Its belly and eyes are the only yellow on
// it (the veins of its wings are greener, its horns paler), and both are on its front: seen from
// behind, its back hides them, unless faces wound the wrong way round let the camera look into it.
class FlyingEnemyModelTest : public ModelSceneTest
{
protected:
	std::size_t CountFrontPixels(const float aYaw)
	{
		Vesk::AnimatedModelInstance enemy = ModelFactory::GetInstance().GetAnimatedModelInstance(
			L"Animations/Flying enemy/sk_flying_enemy.fbx", "Animated_Textured", L"Textures/T_enemyfly.dds", L"", L"");
		enemy.SetTransform(Vesk::Transform({ 0, 40, 0 }, { 0, aYaw, 0 }, { 1, 1, 1 }));
		myCamera.SetPosition({ 0.0f, 150.0f, -170.0f });
		myCamera.SetRotation({ 20.0f, 0.0f, 0.0f });
		AnimationPlayer player = ModelFactory::GetInstance().GetAnimationPlayer(L"Animations/Flying enemy/a_flying_enemy_move.fbx", enemy.GetModel());
		player.SetLooping(true);
		player.SetState(AnimationState::Playing);
		player.Update(0.1f);
		enemy.UpdateAnimation(player);
		const Platform::Pixels picture = RenderFrame([&](bool aLightPass) { DrawModel(enemy, aLightPass); });

		std::size_t count = 0;
		for (std::size_t offset = 0; offset + 3 < picture.rgba.size(); offset += 4)
		{
			const int red = picture.rgba[offset];
			const int green = picture.rgba[offset + 1];
			const int blue = picture.rgba[offset + 2];
			count += green > 90 && 5 * red > 4 * green && 2 * blue < green ? 1u : 0u;
		}
		return count;
	}
};

TEST_F(FlyingEnemyModelTest, ItsBellyAndEyesShowOnlyFromTheFront)
{
	EXPECT_GT(CountFrontPixels(90.0f), 60u);
	EXPECT_LT(CountFrontPixels(-90.0f), 3u);
}
