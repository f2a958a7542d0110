#include <gtest/gtest.h>

#include "AudioTesting.h"
#include "Game/Engine/GO System/AudioManager.h"

namespace
{
	// The game owns its audio output through the audio manager for as long as the manager lives,
	// and starts and runs its frames the same whether or not there is a device to play on.
	TEST(AudioManagerTest, HoldsTheAudioOutputWhileItLives)
	{
		const struct
		{
			const char* name;
			Platform::AudioOutputChoice output;
			int initWhileAlive;
		} cases[] = {
			{ "with a device", ourLoopbackOutput, BASS_ERROR_ALREADY },
			{ "without a device", ourMissingOutput, BASS_ERROR_DRIVER },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			ScopedAudioOutput output(testCase.output);
			{
				AudioManager manager;
				EXPECT_EQ(AudioManager::GetInstance(), &manager);
				manager.Update();
				EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
				EXPECT_EQ(BASS_ErrorGetCode(), testCase.initWhileAlive);
			}
			EXPECT_FALSE(BASS_Free()) << "the manager closed its output";
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
		}
	}
}
