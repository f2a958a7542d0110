#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/Component.h"

#include <string>
#include <vector>

// Plays one sound on a channel of its own and sets the channel's volume and pan every frame from
// where the source is heard: by its distance to the listener, or for an area source by the
// listener's distance to a box around it.
class AudioSource : public Component
{
public:
	AudioSource() = default;
	AudioSource(const AudioSource&) = delete;
	AudioSource& operator=(const AudioSource&) = delete;
	~AudioSource() override;

	void Start() override;
	void Update() override;

	// The sound loads again at the next play or update, also after a failed load.
	void SetSound(const std::string& aPath);
	void SetPlayOnStart(bool aPlayOnStart);
	// Applies from the next load.
	void SetLoop(bool aLoop);
	void SetVolume(float aVolume);
	void SetSpatialBlend(float aBlend);
	void SetCategory(SoundCategory aCategory);
	void SetStopOnDestroy(bool aStop);
	// An area source is heard by the listener's distance to a box of this full size around it.
	void SetArea(bool anArea);
	void SetAreaSize(const CommonUtilities::Vector3f& aSize);

	// True while its channel plays, not after the sound ended or failed to start.
	bool IsPlaying() const;
	// Seconds; 0 before the sound first played.
	float GetLength() const;
	// The volume last given to the channel.
	float GetCurrentVolume() const;

	void Play();
	void Stop(bool anImmediately);

	static void PlayOneShot(const std::string& aPath, const CommonUtilities::Vector3f& aPosition, float aVolume, float aSpatialBlend);
	static void PlayOneShot2D(const std::string& aPath, float aVolume);
	static void PlayRandomOneShot(const std::vector<std::string>& aPaths, const CommonUtilities::Vector3f& aPosition, float aVolume,
		float aSpatialBlend);

private:
	struct Mix
	{
		float volume;
		float pan;
	};

	void Load();
	// Nothing but the source's own volume without a listener.
	Mix ComputeMix();
	float ComputeAreaVolume(const CommonUtilities::Vector3f& anEars, const CommonUtilities::Vector3f& aSource, float aScale) const;
	void UpdateVolume();

	std::string mySound;
	float myVolume = 1.0f;
	bool myPlayOnStart = false;
	bool myLoop = false;
	float mySpatialBlend = 1.0f;
	SoundCategory myCategory = SoundCategory::Sound;
	bool myStopOnDestroy = true;
	bool myArea = false;
	CommonUtilities::Vector3f myAreaSize;
	int mySample = -1;
	// 0 is no channel, which the audio layer refuses without harm.
	HCHANNEL myChannel = 0;
	float myCurrentVolume = 0.0f;
	bool myPlaying = false;
	bool myReload = true;
};
