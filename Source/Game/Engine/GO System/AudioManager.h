#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/audio/AudioOut.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class SoundCategory : int
{
	Sound = 0,
	Music = 1
};

// One PlaySound call as its caller made it.
struct SoundRequest
{
	std::string path;
	CommonUtilities::Vector3f position;
	float volume = 0.0f;
	float spatialBlend = 0.0f;

	friend bool operator==(const SoundRequest&, const SoundRequest&) = default;
};

// The game's sound: one-shots by name, merged per frame when positional, one music track with an
// optional loop window, and the master and category volumes. Everything runs on the logic thread.
class AudioManager
{
public:
	// Opens the engine's audio output, which the game keeps for the whole run. Without a device
	// everything runs silent.
	AudioManager();
	~AudioManager();
	AudioManager(const AudioManager&) = delete;
	AudioManager& operator=(const AudioManager&) = delete;

	static AudioManager* GetInstance();

	// -1 when the sound cannot be found or decoded; each failing path is reported once.
	static int LoadSound(const std::string& aPath, bool aLoop);
	// True when the sample started; aChannel is then its new channel.
	static bool PlaySample(int aSample, HCHANNEL& aChannel, float aVolume);
	static void SetChannelPan(HCHANNEL aChannel, float aPan);
	static void SetChannelVolume(HCHANNEL aChannel, float aVolume);
	// Not immediately: a looping channel ends at the end of its current pass, any other plays on.
	static void StopChannel(HCHANNEL aChannel, bool anImmediately);
	static bool IsChannelPlaying(HCHANNEL aChannel);
	// 0 when the channel is not one of the sample's.
	static float GetSoundLength(int aSample, HCHANNEL aChannel);

	static float GetVolume(SoundCategory aCategory);
	static void SetVolume(SoundCategory aCategory, float aValue);
	static float GetMasterVolume();
	static void SetMasterVolume(float aValue);

	// The track starts at the next Update; a negative volume follows the master and music volumes,
	// and the loop window applies only when both bounds are 0 or more.
	static void PlayMusic(const std::string& aPath, float aVolume = -1.0f, double aLoopStart = -1.0, double aLoopEnd = -1.0);
	static bool IsMusicPlaying();

	// A spatial blend above 0 queues the sound for this frame's merge; 0 plays it at once in 2D.
	static void PlaySound(const std::string& aPath, const CommonUtilities::Vector3f& aPosition, float aVolume, float aSpatialBlend);

	void Update();

	// Hears every PlaySound call before it is queued or played; for tests, the game sets none.
	void SetRequestListener(const std::function<void(const SoundRequest&)>& aListener);

private:
	struct QueuedSound
	{
		CommonUtilities::Vector3f position;
		float volume;
		float spatialBlend;
	};

	enum class MusicState : int
	{
		None = 0,
		Playing = 1
	};

	static AudioManager& Get();
	void PlayQueuedSound(const std::string& aName, const std::vector<QueuedSound>& aQueue);
	void UpdateMusic();
	float GetMusicVolume() const;
	void ReportOnce(const std::string& aPath, const std::string& aReason);

	static AudioManager* ourInstance;

	Vesk::AudioOut myAudioOut;
	float myMasterVolume = 1.0f;
	float myCategoryVolumes[2] = { 1.0f, 1.0f };
	std::unordered_map<std::string, std::vector<QueuedSound>> myOneShotQueue;
	MusicState myMusicState = MusicState::None;
	int myCurrentMusic = -1;
	int myPendingMusic = -1;
	HCHANNEL myMusicChannel = 0;
	float myMusicScale = 0.7f;
	float myMusicVolumeOverride = -1.0f;
	double myLoopStart = -1.0;
	double myLoopEnd = -1.0;
	std::unordered_map<std::string, int> myLoadedSounds;
	std::unordered_set<std::string> myReportedSounds;
	std::function<void(const SoundRequest&)> myRequestListener;
};
