#include "AudioTesting.h"
#include "DialogueStage.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

namespace
{
	constexpr double ourLoopSeconds = 0.25;
	constexpr double ourAudible = 0.05;

	// The loopback mix over a stretch of sound time.
	double Level(const double aSeconds)
	{
		const StereoMix mix = RenderMix(SecondsToFrames(aSeconds));
		return Rms(mix.left) + Rms(mix.right);
	}
}

// The typing loop sounds while a line prints, ends within one pass of the loop once the line is
// complete, and is silent at once while a layer above hides the box.
TEST(DialogueSound, TheTypingLoopFollowsThePrinting)
{
	const ScopedAudioOutput output(ourLoopbackOutput);
	DialogueStage stage({ .documents = { { "Talk", DialogueJson({ { .text = "first" }, { .text = "second" } }) } },
		.typingTone = ToneSpec{ { 0.5f }, 44100, ourLoopSeconds } });
	stage.Queue("Talk");
	stage.World().Step(2);
	EXPECT_GT(Level(ourLoopSeconds * 3.0), ourAudible) << "a printing line loops its typing sound past one pass";

	stage.World().PressKey(VK_RETURN);
	stage.World().Step(2);
	Level(ourLoopSeconds);
	EXPECT_LT(Level(ourLoopSeconds), 1e-4) << "the loop ends after its current pass";

	stage.World().PressKey(VK_RETURN);
	stage.World().Step(2);
	EXPECT_GT(Level(ourLoopSeconds), ourAudible) << "the next line types again";
	CommonUtilities::InputFocusStack::Push("Pause Menu", false, 0);
	stage.World().Step();
	EXPECT_LT(Level(ourLoopSeconds), 1e-4) << "a hidden box is silent";
	CommonUtilities::InputFocusStack::Remove("Pause Menu", 0);
	stage.World().Step();
	EXPECT_GT(Level(ourLoopSeconds), ourAudible) << "printing again, it types again";
}
