#include "ModelSceneFixture.h"

#include "ReferencePicture.h"
#include "FiniteMatrix.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

using Vesk::AnimationPlayer;
using Vesk::AnimationState;
using Vesk::ModelDrawer;
using Vesk::ModelFactory;

namespace
{
	const std::wstring ourGolem = L"Animations/Golem/SK_golem.fbx";

	struct ClipExpectation
	{
		const wchar_t* myFile;
		uint32_t myMinimumFrames;
	};

	// Every clip the player's animator names, with the least frames its states rely on.
	const ClipExpectation ourClips[] = {
		{ L"A_golem_windupCharge.fbx", 2 }, { L"A_golem_meleeAttack_02.fbx", 2 }, { L"A_golem_meleeAttack_01.fbx", 11 },
		{ L"A_golem_chargeAttack.fbx", 2 }, { L"A_golem_dash.fbx", 9 }, { L"A_golem_dashAttack.fbx", 11 },
		{ L"A_golem_idleToRanged.fbx", 20 }, { L"A_golem_rangedAttack.fbx", 2 }, { L"A_golem_idle.fbx", 2 },
		{ L"A_golem_run.fbx", 16 }, { L"A_golem_damage.fbx", 2 }, { L"A_golem_death.fbx", 2 },
		{ L"A_golem_introStandingupp.fbx", 2 }, { L"A_golem_getItem.fbx", 2 },
	};
}

class GolemTest : public ModelSceneTest
{
protected:
	Vesk::AnimatedModelInstance LoadGolem()
	{
		return ModelFactory::GetInstance().GetAnimatedModelInstance(ourGolem, "Animated_Textured", L"Textures/PlayerTexture.dds", L"", L"");
	}
};

// Each clip loads for the golem at 30 frames per second with the frames its states need, holds a
// key for every joint in every frame, and plays through to its end with finite skinning matrices.
TEST_F(GolemTest, EveryClipLoadsAndPlays)
{
	Vesk::AnimatedModelInstance golem = LoadGolem();
	ASSERT_NE(golem.GetModel(), nullptr);
	const Vesk::Skeleton& skeleton = golem.GetModel()->GetSkeleton();
	ASSERT_FALSE(skeleton.Joints.empty());
	for (const ClipExpectation& clip : ourClips)
	{
		SCOPED_TRACE(Vesk::WideToNarrow(clip.myFile));
		AnimationPlayer player = ModelFactory::GetInstance().GetAnimationPlayer(std::wstring(L"Animations/Golem/") + clip.myFile, golem.GetModel());
		ASSERT_NE(player.GetAnimation(), nullptr);
		const Vesk::Animation& animation = *player.GetAnimation();
		EXPECT_FLOAT_EQ(animation.myFramesPerSecond, 30.0f);
		EXPECT_GE(animation.myFrameCount, clip.myMinimumFrames);
		EXPECT_EQ(animation.myFrames.size(), animation.myFrameCount);
		EXPECT_NEAR(animation.myDuration, static_cast<float>(animation.myFrameCount - 1) / 30.0f, 1e-4f);
		for (const Vesk::AnimationFrame& frame : animation.myFrames)
		{
			for (const Vesk::Joint& joint : skeleton.Joints)
			{
				ASSERT_TRUE(frame.contains(joint.myName)) << joint.myName;
			}
		}
		player.SetState(AnimationState::Playing);
		while (player.GetState() == AnimationState::Playing)
		{
			player.Update(1.0f / 30.0f);
			golem.UpdateAnimation(player);
			for (const Vesk::Matrix4x4& matrix : golem.GetBoneMatrices())
			{
				ASSERT_TRUE(IsFinite(matrix));
			}
		}
	}
}

// A wall through the middle of the golem, facing the camera: the halves of its rocks in front of the
// wall show, most of the golem's outline. Faces wound the wrong way round would show the rocks' far
// sides instead, which lie behind the wall, and little of the golem would be left in sight.
TEST_F(GolemTest, AWallThroughItsMiddleLeavesItsFrontHalfInSight)
{
	Vesk::AnimatedModelInstance golem = LoadGolem();
	Vesk::ModelInstance wall = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured",
		Vesk::NarrowToWide(std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/checker.dds"), L"", L"");
	wall.SetTransform(Vesk::Transform({ 0, 60, -5 }, { -90, 0, 0 }, { 3, 1, 3 }));
	myCamera.SetPosition({ 0.0f, 60.0f, -150.0f });
	myCamera.SetRotation({ 0.0f, 0.0f, 0.0f });
	const Platform::Pixels picture = RenderFrame([&](bool aLightPass)
	{
		DrawModel(wall, aLightPass);
		DrawModel(golem, aLightPass);
	});

	// The wall is grey; the golem's rock is a warm brown.
	std::size_t rock = 0;
	for (std::size_t offset = 0; offset + 3 < picture.rgba.size(); offset += 4)
	{
		rock += picture.rgba[offset] > picture.rgba[offset + 2] + 6 ? 1u : 0u;
	}
	EXPECT_GT(rock, picture.rgba.size() / 4 / 8);
}

// The raise clip lasts past the 0.63 s at which a re-raise starts.
TEST_F(GolemTest, RaiseClipOutlastsTheReRaisePoint)
{
	Vesk::AnimatedModelInstance golem = LoadGolem();
	const AnimationPlayer player = ModelFactory::GetInstance().GetAnimationPlayer(L"Animations/Golem/A_golem_idleToRanged.fbx", golem.GetModel());
	ASSERT_NE(player.GetAnimation(), nullptr);
	EXPECT_GT(player.GetAnimation()->myDuration, 0.63f);
}

// The running golem at two moments of its run, each with its shadow: the pictures match their
// references and differ from each other.
TEST_F(GolemTest, SkinnedGolemAnimatesOnScreen)
{
	Vesk::AnimatedModelInstance golem = LoadGolem();
	ASSERT_NE(golem.GetModel(), nullptr);
	golem.SetTransform(Vesk::Transform({ 0, 0, 0 }, { 0, 200, 0 }, { 1, 1, 1 }));
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured",
		Vesk::NarrowToWide(std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/checker.dds"), L"", L"");
	myCamera.SetPosition({ 0.0f, 110.0f, -170.0f });
	myCamera.SetRotation({ 20.0f, 0.0f, 0.0f });
	floor.SetTransform(Vesk::Transform({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	AnimationPlayer run = ModelFactory::GetInstance().GetAnimationPlayer(L"Animations/Golem/A_golem_run.fbx", golem.GetModel());
	run.SetLooping(true);
	run.SetState(AnimationState::Playing);

	const auto draw = [&](bool aLightPass)
	{
		DrawModel(floor, aLightPass);
		DrawModel(golem, aLightPass);
	};
	run.Update(0.0f);
	golem.UpdateAnimation(run);
	const Platform::Pixels first = RenderFrame(draw);
	run.Update(0.25f);
	golem.UpdateAnimation(run);
	const Platform::Pixels second = RenderFrame(draw);

	EXPECT_TRUE(MatchesReference(first, "golem_run_start", myOutputFolder));
	EXPECT_TRUE(MatchesReference(second, "golem_run_quarter_second", myOutputFolder));
	EXPECT_GT(CountDifferingPixels(first, second), first.width * first.height / 100);
}
