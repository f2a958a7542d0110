#include "Engine/brin/loaders/ImportConversion.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/AnimationPlayer.h"
#include "Engine/brin/models/Model.h"
#include "FiniteMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;
using Vesk::AnimationPlayer;
using Vesk::AnimationState;
using Vesk::Matrix4x4;
using Vesk::Quaternion;

namespace
{
	constexpr float ourTolerance = 1e-4f;

	Matrix4x4 Translation(float anX, float aY, float aZ)
	{
		Matrix4x4 matrix;
		matrix(4, 1) = anX;
		matrix(4, 2) = aY;
		matrix(4, 3) = aZ;
		return matrix;
	}

	// A chain of joints "root", "joint1", ... each the child of the one before, bound where it stands
	// at the origin; more joints than aChainLength stay outside the tree.
	std::shared_ptr<Vesk::Model> MakeModel(std::size_t aJointCount, std::size_t aChainLength)
	{
		Vesk::Skeleton skeleton;
		for (std::size_t joint = 0; joint < aJointCount; ++joint)
		{
			Vesk::Joint entry;
			entry.myName = joint == 0 ? "root" : "joint" + std::to_string(joint);
			entry.myParent = joint == 0 ? -1 : static_cast<int32_t>(joint - 1);
			if (joint + 1 < aChainLength)
			{
				entry.myChildren.push_back(static_cast<uint32_t>(joint + 1));
			}
			entry.myInverseBindMatrix = Translation(0.0f, -static_cast<float>(joint), 0.0f);
			skeleton.Joints.push_back(entry);
		}
		auto model = std::make_shared<Vesk::Model>();
		model->SetSkeleton(std::move(skeleton));
		return model;
	}

	// Frame f puts every joint it names at x = 10 f, so a sampled x tells the frame position.
	std::shared_ptr<Vesk::Animation> MakeAnimation(uint32_t aFrameCount, float aFramesPerSecond, const std::vector<std::string>& someBones)
	{
		auto animation = std::make_shared<Vesk::Animation>();
		animation->myFrameCount = aFrameCount;
		animation->myFramesPerSecond = aFramesPerSecond;
		animation->myDuration = aFrameCount > 0 ? static_cast<float>(aFrameCount - 1) / aFramesPerSecond : 0.0f;
		for (uint32_t frame = 0; frame < aFrameCount; ++frame)
		{
			Vesk::AnimationFrame table;
			for (const std::string& bone : someBones)
			{
				table.try_emplace(bone, Vector3f{ 10.0f * static_cast<float>(frame), 0.0f, 0.0f }, Vector3f{}, Vector3f{ 1, 1, 1 });
			}
			animation->myFrames.push_back(table);
		}
		return animation;
	}

	AnimationPlayer MakePlayer(const std::shared_ptr<Vesk::Animation>& anAnimation, const std::shared_ptr<Vesk::Model>& aModel,
		bool aLooping, float aTime)
	{
		AnimationPlayer player;
		player.Bind(anAnimation, aModel);
		player.SetLooping(aLooping);
		player.SetTime(aTime);
		player.SetState(AnimationState::Playing);
		return player;
	}

	float SampledX(const AnimationPlayer& aPlayer, std::size_t aJoint = 0)
	{
		return aPlayer.GetLocalPose()[aJoint](4, 1);
	}
}

// The clock after one update, and the frame position it samples (x = 10 per frame), for clips of
// 11 frames at 30 fps (duration 1/3 s) unless the case says otherwise.
TEST(AnimationPlayerTest, ClockLoopingAndReversedPlay)
{
	struct Case
	{
		const char* myName;
		uint32_t myFrames;
		float myFps;
		bool myLooping;
		float myStart;
		float myDelta;
		float myExpectedTime;
		AnimationState myExpectedState;
		float myExpectedX;
	};
	const Case cases[] = {
		{ "halfway between frames 1 and 2", 11, 30.0f, false, 0.0f, 0.05f, 0.05f, AnimationState::Playing, 15.0f },
		{ "two wraps of a 2 s loop", 61, 30.0f, true, 1.9f, 4.3f, 0.2f, AnimationState::Playing, 60.0f },
		{ "past the end of a one-shot", 11, 30.0f, false, 0.3f, 0.5f, 1.0f / 3.0f, AnimationState::Finished, 100.0f },
		{ "backwards past the start of a one-shot", 11, 30.0f, false, 0.1f, -0.5f, 0.0f, AnimationState::Playing, 0.0f },
		{ "backwards past the start of a loop", 11, 30.0f, true, 0.1f, -0.2f, 1.0f / 3.0f - 0.1f, AnimationState::Playing, 70.0f },
		{ "a looping still pose", 1, 30.0f, true, 0.0f, 0.5f, 0.0f, AnimationState::Playing, 0.0f },
		{ "a one-frame one-shot", 1, 30.0f, false, 0.0f, 0.5f, 0.0f, AnimationState::Finished, 0.0f },
	};
	const std::shared_ptr<Vesk::Model> model = MakeModel(1, 1);
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.myName);
		AnimationPlayer player = MakePlayer(MakeAnimation(test.myFrames, test.myFps, { "root" }), model, test.myLooping, test.myStart);
		player.Update(test.myDelta);
		EXPECT_NEAR(player.GetTime(), test.myExpectedTime, ourTolerance);
		EXPECT_EQ(player.GetState(), test.myExpectedState);
		EXPECT_NEAR(SampledX(player), test.myExpectedX, 1e-2f);
		EXPECT_EQ(player.GetJointCount(), 1u);
	}
}

// A finished clip shows its last frame and blends with nothing, however often it is updated.
TEST(AnimationPlayerTest, FinishedClipHoldsItsLastFrame)
{
	AnimationPlayer player = MakePlayer(MakeAnimation(4, 10.0f, { "root" }), MakeModel(1, 1), false, 0.0f);
	player.Update(10.0f);
	EXPECT_EQ(player.GetState(), AnimationState::Finished);
	player.SetState(AnimationState::Playing);
	player.Update(0.0f);
	EXPECT_NEAR(SampledX(player), 30.0f, ourTolerance);
}

// Every state but Playing keeps both the clock and the pose, whatever the delta.
TEST(AnimationPlayerTest, OnlyAPlayingPlayerWithAnAnimationMoves)
{
	const std::shared_ptr<Vesk::Model> model = MakeModel(1, 1);
	for (const AnimationState state : { AnimationState::Ready, AnimationState::Stopped, AnimationState::Paused, AnimationState::Finished })
	{
		SCOPED_TRACE(static_cast<int>(state));
		AnimationPlayer player = MakePlayer(MakeAnimation(11, 30.0f, { "root" }), model, false, 0.1f);
		player.Update(0.0f);
		player.SetState(state);
		for (const float delta : { 0.1f, -0.05f })
		{
			player.Update(delta);
			EXPECT_FLOAT_EQ(player.GetTime(), 0.1f);
			EXPECT_NEAR(SampledX(player), 30.0f, ourTolerance);
		}
		EXPECT_EQ(player.GetState(), state);
	}
	AnimationPlayer empty;
	empty.SetState(AnimationState::Playing);
	empty.Update(0.1f);
	EXPECT_FLOAT_EQ(empty.GetTime(), 0.0f);
}

// A paused clip resumed with Playing goes on from where it was paused, not from its start; a
// stopped one set back to time 0 starts again from its first frame.
TEST(AnimationPlayerTest, PausedAndStoppedClipsResume)
{
	struct Case
	{
		AnimationState myHeldState;
		std::optional<float> myRewindTo;
		float myExpectedTime;
	};
	const Case cases[] = {
		{ AnimationState::Paused, std::nullopt, 0.15f },
		{ AnimationState::Stopped, 0.0f, 0.05f },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(static_cast<int>(test.myHeldState));
		AnimationPlayer player = MakePlayer(MakeAnimation(11, 30.0f, { "root" }), MakeModel(1, 1), false, 0.0f);
		player.Update(0.1f);
		player.SetState(test.myHeldState);
		player.Update(0.2f);
		if (test.myRewindTo)
		{
			player.SetTime(*test.myRewindTo);
		}
		player.SetState(AnimationState::Playing);
		player.Update(0.05f);
		EXPECT_NEAR(player.GetTime(), test.myExpectedTime, ourTolerance);
		EXPECT_NEAR(SampledX(player), 300.0f * test.myExpectedTime, 1e-2f);
		EXPECT_EQ(player.GetState(), AnimationState::Playing);
	}
}

TEST(AnimationPlayerTest, WithoutInterpolationTheFrameIsShownWhole)
{
	AnimationPlayer player = MakePlayer(MakeAnimation(11, 30.0f, { "root" }), MakeModel(1, 1), false, 0.0f);
	player.SetInterpolate(false);
	player.Update(0.05f);
	EXPECT_NEAR(SampledX(player), 10.0f, ourTolerance);
}

// A joint the clip has no key for keeps the local matrix it had, and its neighbours still play.
TEST(AnimationPlayerTest, JointMissingFromTheClipKeepsItsPose)
{
	const std::shared_ptr<Vesk::Model> model = MakeModel(2, 2);
	AnimationPlayer player = MakePlayer(MakeAnimation(11, 30.0f, { "root" }), model, false, 0.0f);
	player.Update(0.1f);
	EXPECT_NEAR(SampledX(player, 0), 30.0f, ourTolerance);
	EXPECT_EQ(player.GetLocalPose()[1], Matrix4x4());
}

// Pairs farther apart than a dot product of 0.0005 blend linearly and are renormalised; a pair
// half a turn apart about one axis (dot product 0) takes the spherical formula.
TEST(AnimationPlayerTest, SlerpBlendsRotations)
{
	const auto aboutY = [](float aDegrees)
	{
		const float half = aDegrees * std::numbers::pi_v<float> / 360.0f;
		return Quaternion{ std::cos(half), 0.0f, std::sin(half), 0.0f };
	};
	struct Case
	{
		Quaternion myFrom;
		Quaternion myTo;
		float myT;
		Quaternion myExpected;
	};
	const Case cases[] = {
		{ aboutY(0.0f), aboutY(10.0f), 0.5f, aboutY(5.0f) },
		{ Quaternion{}, Quaternion{ 0.0f, 0.0f, 1.0f, 0.0f }, 0.5f, aboutY(90.0f) },
		{ Quaternion{}, Quaternion{ 0.0f, 0.0f, 1.0f, 0.0f }, 0.25f, aboutY(45.0f) },
		{ aboutY(10.0f), Quaternion{ -aboutY(30.0f).w, 0.0f, -aboutY(30.0f).y, 0.0f }, 0.5f, aboutY(20.0f) },
		{ aboutY(30.0f), aboutY(30.0f), 0.7f, aboutY(30.0f) },
	};
	for (const Case& test : cases)
	{
		const Quaternion result = AnimationPlayer::Slerp(test.myFrom, test.myTo, test.myT);
		EXPECT_NEAR(result.w, test.myExpected.w, ourTolerance);
		EXPECT_NEAR(result.x, test.myExpected.x, ourTolerance);
		EXPECT_NEAR(result.y, test.myExpected.y, ourTolerance);
		EXPECT_NEAR(result.z, test.myExpected.z, ourTolerance);
	}
}

// Skinning matrices are the inverse bind matrices times the global pose down the tree under joint 0;
// joints outside the tree get their inverse bind matrix alone, and entries past the joint count stay.
TEST(AnimationPlayerTest, SkinningMatricesFollowTheTree)
{
	struct Case
	{
		const char* myName;
		std::size_t myJoints;
		std::size_t myChain;
		std::vector<float> myExpectedY;
	};
	// Every joint moves 10 in x at frame 1 and is bound at y = index: a chained joint gathers its
	// parents' moves; a joint outside the chain has only its inverse bind matrix.
	const Case cases[] = {
		{ "a chain of three", 3, 3, { 0.0f, -1.0f, -2.0f } },
		{ "a root without children", 3, 1, { 0.0f, -1.0f, -2.0f } },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.myName);
		const std::shared_ptr<Vesk::Model> model = MakeModel(test.myJoints, test.myChain);
		std::vector<std::string> bones{ "root", "joint1", "joint2" };
		AnimationPlayer player = MakePlayer(MakeAnimation(2, 1.0f, bones), model, false, 1.0f);
		player.Update(0.0f);
		Vesk::PoseBuffer pose;
		AnimationPlayer::UpdatePose(*model, player.GetLocalPose(), player.GetJointCount(), pose);
		Vesk::JointMatrices bonesOut{};
		AnimationPlayer::ComputeSkinning(*model, pose, bonesOut);
		for (std::size_t joint = 0; joint < test.myJoints; ++joint)
		{
			const float expectedX = joint < test.myChain ? 10.0f * static_cast<float>(joint + 1) : 0.0f;
			EXPECT_NEAR(bonesOut[joint](4, 1), expectedX, ourTolerance) << "joint " << joint;
			EXPECT_NEAR(bonesOut[joint](4, 2), test.myExpectedY[joint], ourTolerance) << "joint " << joint;
		}
		EXPECT_EQ(bonesOut[test.myJoints], Matrix4x4());
	}
}

// A key that scales a bone to nothing poses it flat, never with NaN.
TEST(AnimationPlayerTest, ZeroScaleKeyGivesAFinitePose)
{
	FBXImporter::FBXAnimation imported;
	imported.frameCount = 2;
	imported.framesPerSecond = 30.0f;
	imported.duration = 1.0 / 30.0;
	imported.frames.resize(2);
	Matrix4x4 flat;
	flat(1, 1) = 0.0f;
	flat(2, 2) = 0.0f;
	flat(3, 3) = 0.0f;
	imported.frames[0].localTransforms.emplace("root", flat);
	imported.frames[1].localTransforms.emplace("root", Matrix4x4());
	const std::shared_ptr<Vesk::Model> model = MakeModel(1, 1);
	const std::shared_ptr<Vesk::Animation> animation = Vesk::ConvertAnimation(imported, "flat.fbx", model.get());
	ASSERT_NE(animation, nullptr);
	for (const bool interpolate : { true, false })
	{
		AnimationPlayer player = MakePlayer(animation, model, false, 0.0f);
		player.SetInterpolate(interpolate);
		player.Update(0.01f);
		EXPECT_TRUE(IsFinite(player.GetLocalPose()[0]));
		EXPECT_NEAR(player.GetLocalPose()[0](1, 1), interpolate ? 0.3f : 0.0f, 1e-3f);
	}
}

TEST(AnimationPlayerTest, ClipsWithoutAPositiveFrameRateAreRefused)
{
	for (const float framesPerSecond : { 0.0f, -30.0f, std::nanf("") })
	{
		FBXImporter::FBXAnimation imported;
		imported.frameCount = 1;
		imported.framesPerSecond = framesPerSecond;
		imported.frames.resize(1);
		EXPECT_EQ(Vesk::ConvertAnimation(imported, "still.fbx", nullptr), nullptr);
	}
}
