#pragma once

#include "AudioTesting.h"
#include "ObjectModelFixture.h"
#include "TemporaryFolder.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/GO System/AudioManager.h"

#include <string>

// The object model with an audio manager on the loopback output and a listener of the default
// range (6000) and attenuation (0.8) at the origin; sounds are tones written to a temporary folder.
class AudioTest : public ObjectModelTest
{
protected:
	struct Level
	{
		double left;
		double right;
	};

	AudioTest()
	{
		Create("Listener")->AddComponent<AudioListener>();
	}

	std::string WriteSound(const std::string& aName, const ToneSpec& aTone = { { 0.5f }, 44100, 1.0 })
	{
		return WriteTone(myFolder.GetPath() / aName, aTone).string();
	}

	static Ptr<AudioSource> CreateSource(const std::string& aSound, const CommonUtilities::Vector3f& aPosition)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Source", aPosition, {});
		Ptr<AudioSource> source = object->AddComponent<AudioSource>();
		source->SetSound(aSound);
		return source;
	}

	// Both channels once a sound started just before has settled.
	static Level MeasureLevel()
	{
		const StereoMix mix = RenderMix(5000);
		return { Rms(mix.left, 2000, 5000), Rms(mix.right, 2000, 5000) };
	}

	// The level of the sound played straight on a channel at full volume and the given pan.
	static Level MeasureReference(const std::string& aSound, float aPan)
	{
		HCHANNEL channel = 0;
		EXPECT_TRUE(AudioManager::PlaySample(AudioManager::LoadSound(aSound, false), channel, 1.0f));
		AudioManager::SetChannelPan(channel, aPan);
		const Level level = MeasureLevel();
		AudioManager::StopChannel(channel, true);
		return level;
	}

	// One logic frame of a fixed length, in the game world's order.
	void Step(float aDelta = 1.0f / 60.0f)
	{
		Vesk::Time::Update(aDelta);
		myObjects.Update();
		myObjects.DestroyMarked();
		myAudio.Update();
		myObjects.Render();
	}

	ScopedAudioOutput myOutput{ ourLoopbackOutput };
	Vesk::Time myTime;
	TemporaryFolder myFolder;
	AudioManager myAudio;
};
