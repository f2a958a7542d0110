#include "ImporterTestSupport.h"

namespace
{
	using namespace ImporterTestSupport;

	class FBXAnimationImport : public ImporterTest
	{
	};

	// skeleton.fbx: a take from frame 10 to 40 at 30 frames per second in which Hip slides from
	// x 0 to x 30.
	TEST_F(FBXAnimationImport, SamplesEveryFrameOfTheTake)
	{
		const std::string path = DataPath("skeleton.fbx");
		const FBXImporter::FBXAnimation animation = LoadAnimation(path);
		EXPECT_EQ(animation.name, path);
		EXPECT_EQ(animation.frameCount, 31u);
		ASSERT_EQ(animation.frames.size(), 31u);
		EXPECT_FLOAT_EQ(animation.framesPerSecond, 30.0f);
		EXPECT_NEAR(animation.duration, 1.0, 1e-9);
		for (const std::size_t frame : { 0u, 15u, 30u })
		{
			const FBXImporter::FBXAnimationFrame& sample = animation.frames[frame];
			ASSERT_EQ(sample.localTransforms.size(), 3u);
			EXPECT_NEAR(sample.localTransforms.at("Hip")(4, 1), static_cast<float>(frame), 1e-4f) << frame;
			EXPECT_NEAR(sample.localTransforms.at("Spine")(4, 2), 10.0f, 1e-4f) << frame;
			EXPECT_NEAR(sample.globalTransforms.at("Hand")(4, 1), static_cast<float>(frame) + 5.0f, 1e-4f) << frame;
			EXPECT_NEAR(sample.globalTransforms.at("Hand")(4, 2), 10.0f, 1e-4f) << frame;
			EXPECT_NEAR(sample.socketTransforms.at("Attach_socket")(4, 1), static_cast<float>(frame) + 6.0f, 1e-4f) << frame;
		}
	}

	// Hit_evt sits off its parent's origin all along; Hit_event moves to (1, -1, 0) at frame 25
	// only; Hit_EVENT has no event suffix.
	TEST_F(FBXAnimationImport, EventsFireWhileTheirNodeIsAwayFromItsOrigin)
	{
		const FBXImporter::FBXAnimation animation = LoadAnimation(DataPath("skeleton.fbx"));
		EXPECT_EQ(animation.eventNames, (std::vector<std::string>{ "Hit_event", "Hit_evt" }));
		for (std::size_t frame = 0; frame < animation.frames.size(); ++frame)
		{
			const auto& events = animation.frames[frame].events;
			EXPECT_TRUE(events.contains("Hit_evt")) << frame;
			EXPECT_EQ(events.contains("Hit_event"), frame == 15) << frame;
			EXPECT_FALSE(events.contains("Hit_EVENT")) << frame;
		}
	}

	TEST_F(FBXAnimationImport, BlenderClipMatchesItsBakedKeys)
	{
		const FBXImporter::FBXAnimation animation = LoadAnimation(BlenderPath("skinned_animated.fbx"));
		EXPECT_EQ(animation.frameCount, 20u);
		EXPECT_EQ(animation.eventNames, (std::vector<std::string>{ "Step_evt" }));
		for (std::size_t frame = 0; frame < animation.frames.size(); ++frame)
		{
			// The empty was keyed 5 cm up on Blender frames 9 to 12.
			EXPECT_EQ(animation.frames[frame].events.contains("Step_evt"), frame >= 8 && frame <= 11) << frame;
			EXPECT_EQ(animation.frames[frame].socketTransforms.size(), 1u);
		}
		// Hip was keyed 6 cm along the armature's Y at frame 10, which the axis change turns into -Z.
		EXPECT_NEAR(animation.frames[9].localTransforms.at("Hip")(4, 3), -6.0f, 1e-3f);
	}
}
