#pragma once

#include "Engine/brin/audio/AudioOut.h"

// Stand-in: only what the game world calls until sound and music are built.
class AudioManager
{
public:
	// Opens the engine's audio output, which the game keeps for the whole run.
	AudioManager();
	~AudioManager();
	AudioManager(const AudioManager&) = delete;
	AudioManager& operator=(const AudioManager&) = delete;

	static AudioManager* GetInstance();

	// Plays the sounds queued during the frame and advances the music.
	void Update();

private:
	static AudioManager* ourInstance;

	Vesk::AudioOut myAudioOut;
};
