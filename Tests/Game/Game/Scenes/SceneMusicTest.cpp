#include "MirroredFolder.h"
#include "SteppedWorld.h"

#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Game/Scenes/SceneMusic.h"

#include <gtest/gtest.h>

#include <string>

// A scene asks for the game's track only while nothing plays: music that plays on, the game's own
// or another, is never restarted. The track is missing from this data, so every time it is asked
// for the audio manager names it.
TEST(SceneMusicTest, StartsTheTrackOnlyWhenNoMusicPlays)
{
	const MirroredFolder data(TARNWICK_DATA_DIR);
	data.Remove("Music/golem_louder.mp3");
	for (const bool otherMusicPlays : { false, true })
	{
		SCOPED_TRACE(otherMusicPlays);
		SteppedWorld world({ .windowSize = { 160, 90 }, .dataFolder = data.GetPath(), .emptyScenes = true });
		if (otherMusicPlays)
		{
			AudioManager::PlayMusic("Sound/Boom.wav");
			world.Step();
			ASSERT_TRUE(AudioManager::IsMusicPlaying());
		}
		testing::internal::CaptureStderr();
		PlaySceneMusic();
		world.Step();
		const std::string report = testing::internal::GetCapturedStderr();
		EXPECT_EQ(report.find("golem_louder") != std::string::npos, !otherMusicPlays) << report;
	}
}
