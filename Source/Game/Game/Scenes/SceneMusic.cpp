/*
 * Starts the track only when no music is playing, so calls from later scenes do not restart it.
 */
#include "Game/Game/Scenes/SceneMusic.h"

#include "Game/Engine/GO System/AudioManager.h"

void PlaySceneMusic()
{
	if (!AudioManager::IsMusicPlaying())
	{
		AudioManager::PlayMusic("Music/golem_louder.mp3");
	}
}
