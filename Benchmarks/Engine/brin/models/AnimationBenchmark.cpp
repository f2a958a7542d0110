/*
 * Times character animation on the CPU, with no engine or window started. A Crowd binds 100
 * players to one shared model and one shared clip. Sample advances the players, and Skin turns the
 * local poses they hold into joint matrices, so Sample has to run before Skin. Separate benchmarks
 * time each half, and a third times both together.
 */
#include <benchmark/benchmark.h>

#include "Engine/brin/models/AnimationPlayer.h"
#include "Engine/brin/models/Model.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
	constexpr std::size_t JointCount = 64;
	constexpr std::size_t CharacterCount = 100;
	constexpr float FrameTime = 1.0f / 60.0f;

	// A 64-joint skeleton: a spine of 8 with seven-joint limbs hanging off it, as a character's tree branches.
	std::shared_ptr<Vesk::Model> MakeCharacter()
	{
		Vesk::Skeleton skeleton;
		skeleton.Joints.resize(JointCount);
		for (std::size_t joint = 0; joint < JointCount; ++joint)
		{
			skeleton.Joints[joint].myName = "joint" + std::to_string(joint);
			// Joints 0 to 7 form the spine. Each later block of eight is a chain whose first joint
			// hangs off a spine joint: 8 off 0, 16 off 1, and 56 off 6. For joint 0 the
			// subtraction wraps around, but the check below keeps that value from being used.
			const std::size_t parent = joint < 8 ? joint - 1 : (joint % 8 == 0 ? (joint / 8) - 1 : joint - 1);
			if (joint > 0)
			{
				skeleton.Joints[joint].myParent = static_cast<int32_t>(parent);
				skeleton.Joints[parent].myChildren.push_back(static_cast<uint32_t>(joint));
			}
		}
		auto model = std::make_shared<Vesk::Model>();
		model->SetSkeleton(std::move(skeleton));
		return model;
	}

	// One second at 30 frames per second; every joint turns and moves a little each frame.
	std::shared_ptr<Vesk::Animation> MakeClip()
	{
		auto clip = std::make_shared<Vesk::Animation>();
		// 31 frames enclose 30 intervals, which at 30 frames per second make exactly the one
		// second of myDuration.
		clip->myFrameCount = 31;
		clip->myFramesPerSecond = 30.0f;
		clip->myDuration = 1.0f;
		for (uint32_t frame = 0; frame < clip->myFrameCount; ++frame)
		{
			Vesk::AnimationFrame table;
			for (std::size_t joint = 0; joint < JointCount; ++joint)
			{
				const float angle = static_cast<float>(frame * 3 + joint);
				// The keys must be spelled like the joint names in MakeCharacter, as the name is
				// all that ties a clip entry to a joint.
				table.try_emplace("joint" + std::to_string(joint), CommonUtilities::Vector3f{ 0.0f, 10.0f, angle * 0.1f },
					CommonUtilities::Vector3f{ angle, angle * 0.5f, -angle }, CommonUtilities::Vector3f{ 1, 1, 1 });
			}
			clip->myFrames.push_back(std::move(table));
		}
		return clip;
	}

	struct Crowd
	{
		Crowd()
			: myModel(MakeCharacter())
			, myPlayers(CharacterCount)
			, myMatrices(CharacterCount)
		{
			const std::shared_ptr<Vesk::Animation> clip = MakeClip();
			for (std::size_t character = 0; character < CharacterCount; ++character)
			{
				Vesk::AnimationPlayer& player = myPlayers[character];
				player.Bind(clip, myModel);
				player.SetLooping(true);
				// Start times run from 0 to 0.99 seconds, inside the one-second clip, so the
				// characters are spread over different frames.
				player.SetTime(static_cast<float>(character) * 0.01f);
				player.SetState(Vesk::AnimationState::Playing);
			}
		}

		void Sample()
		{
			for (Vesk::AnimationPlayer& player : myPlayers)
			{
				// A step of 1/60 second is half a clip frame, so successive samples land at
				// different points between frames.
				player.Update(FrameTime);
			}
		}

		void Skin()
		{
			for (std::size_t character = 0; character < CharacterCount; ++character)
			{
				// The pose is only a stepping stone: UpdatePose fills it from the local pose and
				// ComputeSkinning reads it, so nothing carries over between characters.
				Vesk::PoseBuffer pose;
				const Vesk::AnimationPlayer& player = myPlayers[character];
				Vesk::AnimationPlayer::UpdatePose(*myModel, player.GetLocalPose(), player.GetJointCount(), pose);
				Vesk::AnimationPlayer::ComputeSkinning(*myModel, pose, myMatrices[character]);
			}
		}

		std::shared_ptr<Vesk::Model> myModel;
		std::vector<Vesk::AnimationPlayer> myPlayers;
		std::vector<Vesk::JointMatrices> myMatrices;
	};

	// Sampling and blending two frames for 100 characters of 64 joints.
	void SampleHundredCharacters(benchmark::State& aState)
	{
		Crowd crowd;
		for (auto _ : aState)
		{
			crowd.Sample();
			benchmark::DoNotOptimize(crowd.myPlayers.front().GetLocalPose());
		}
	}

	// The pose walk and the skinning matrices for 100 characters of 64 joints.
	void SkinHundredCharacters(benchmark::State& aState)
	{
		Crowd crowd;
		// Sampled once, outside the timing, so that there are local poses to skin. Every iteration
		// then skins the same poses.
		crowd.Sample();
		for (auto _ : aState)
		{
			crowd.Skin();
			benchmark::DoNotOptimize(crowd.myMatrices.front());
		}
	}

	// A whole animation frame for 100 characters; the goal is under 1 ms on one core.
	void AnimateHundredCharacters(benchmark::State& aState)
	{
		Crowd crowd;
		for (auto _ : aState)
		{
			crowd.Sample();
			crowd.Skin();
			benchmark::DoNotOptimize(crowd.myMatrices.front());
		}
	}
}

BENCHMARK(SampleHundredCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkinHundredCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimateHundredCharacters)->Unit(benchmark::kMicrosecond);
