#include "AudioTesting.h"
#include "Engine/brin/graphics/DX11.h"
#include "FrameStep.h"
#include "GameRun.h"
#include "IntoTheGame.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/RapidJson.h"
#include "MirroredFolder.h"
#include "Platform/Graphics/ReadBack.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourLastFrame = 60;
	constexpr int ourReloadFrame = 30;
	constexpr float ourReloadedRate = 240.0f;
	const std::string ourEmitterDocument = "Json/Particle Systems/Keystone.json";

	// What each object heard from each other one, in order: "Box A <- Box B" to {"CollisionEnter", ...}.
	using Heard = std::map<std::string, std::vector<std::string>>;

	// Written on the logic thread, read once the run is over.
	class ContactLog : public Component
	{
	public:
		static inline Heard ourHeard;

		void OnCollisionEnter(Ptr<Collider>& anOther) override { Note("CollisionEnter", anOther); }
		void OnCollisionStay(Ptr<Collider>& anOther) override { Note("CollisionStay", anOther); }
		void OnCollisionExit(Ptr<Collider>& anOther) override { Note("CollisionExit", anOther); }
		void OnTriggerEnter(Ptr<Collider>& anOther) override { Note("TriggerEnter", anOther); }
		void OnTriggerStay(Ptr<Collider>& anOther) override { Note("TriggerStay", anOther); }
		void OnTriggerExit(Ptr<Collider>& anOther) override { Note("TriggerExit", anOther); }

	private:
		void Note(const std::string& aKind, Ptr<Collider>& anOther)
		{
			ourHeard[GetGameObject()->GetName() + " <- " + anOther->GetGameObject()->GetName()].push_back(aKind);
		}
	};

	Ptr<GameObject> CreateKeptObject(const std::string& aName, const Vector3f& aPosition)
	{
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, aPosition, {});
		object->SetDestroyOnSceneChange(false);
		return object;
	}

	Ptr<BoxCollider> CreateBox(const std::string& aName, const Vector3f& aPosition)
	{
		Ptr<GameObject> object = CreateKeptObject(aName, aPosition);
		object->AddComponent<ContactLog>();
		Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
		box->SetSize({ 100.0f, 100.0f, 100.0f });
		return box;
	}

	// The shipped emitter document with a much higher rate over time.
	std::string MakeBusierDocument()
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + ourEmitterDocument);
		std::stringstream text;
		text << file.rdbuf();
		rapidjson::Document document;
		document.Parse(text.str().c_str());
		document["rateOverTime"].SetFloat(ourReloadedRate);
		rapidjson::StringBuffer buffer;
		rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
		document.Accept(writer);
		return buffer.GetString();
	}

	// Pixels clearly brighter than the clear colour. The game scene's hub is built too, but its floors
	// and the player stand 1200 above the test's camera, out of its view: the particles are all that
	// light them.
	int CountLitPixels(const Platform::Pixels& aPicture)
	{
		int lit = 0;
		for (std::size_t pixel = 0; pixel + 3 < aPicture.rgba.size(); pixel += 4)
		{
			lit += aPicture.rgba[pixel] > 60 || aPicture.rgba[pixel + 1] > 60 || aPicture.rgba[pixel + 2] > 60 ? 1 : 0;
		}
		return lit;
	}

	// What the barrier hook read after each logic frame: the mix's level from frame 1, the other
	// series from frame 2, the first frame that has the test's objects.
	struct Readings
	{
		std::vector<float> boxGap;
		std::vector<float> triggerX;
		std::vector<int> particles;
		std::vector<float> emitterRate;
		std::vector<double> mixLevel;
		int litBeforeEmitting = -1;
		int litWhileEmitting = -1;
		bool effectPlaying = false;
		bool musicPlaying = false;
	};

	// The world the test builds at the first meeting and looks at in every later one.
	class ComponentsScene
	{
	public:
		explicit ComponentsScene(const MirroredFolder& aData) : myData(aData) {}

		void AtBarrier()
		{
			// The opening sequence of the player's first activation would take the test's camera.
			if (!myWay.Next())
			{
				return;
			}
			++myFrame;
			if (myFrame == 1)
			{
				myReadings.litBeforeEmitting = CountLitPixels(Platform::ReadBackBuffer(Vesk::DX11::SwapChain));
				myReadings.mixLevel.push_back(Rms(RenderMix(SecondsToFrames(ourFrameStep)).left));
				Build();
				return;
			}
			Read();
			if (myFrame == ourReloadFrame)
			{
				myData.Replace(ourEmitterDocument, MakeBusierDocument());
				PushKey(SDL_SCANCODE_F3, SDLK_F3, true);
			}
			else if (myFrame == ourReloadFrame + 1)
			{
				PushKey(SDL_SCANCODE_F3, SDLK_F3, false);
			}
		}

		const Readings& GetReadings() const { return myReadings; }

	private:
		// Built while the menu gives way to the game scene, the last one the start-up reaches: every
		// object must survive the change.
		void Build()
		{
			Ptr<GameObject> camera = CreateKeptObject("Camera", { 0.0f, 0.0f, -400.0f });
			camera->AddComponent<Camera>()->SetNearPlane(1.0f);
			camera->AddComponent<AudioListener>();

			myFirstBox = CreateBox("Box A", { -20.0f, 0.0f, 0.0f });
			mySecondBox = CreateBox("Box B", { 30.0f, 0.0f, 0.0f });
			Ptr<GameObject> trigger = CreateKeptObject("Trigger", { -120.0f, 0.0f, 0.0f });
			trigger->AddComponent<ContactLog>();
			myTrigger = trigger->AddComponent<SphereCollider>();
			myTrigger->SetRadius(60.0f);
			myTrigger->SetTrigger(true);

			myEmitter = CreateKeptObject("Sparkles", { 0.0f, -50.0f, 0.0f })->AddComponent<ParticleSystem>();
			myEmitter->Load("Keystone");
			myEmitter->SetRateAtStart(20.0f);

			AudioManager::SetVolume(SoundCategory::Music, 1.0f);
			AudioManager::PlayMusic("Music/golem_louder.mp3");
			AudioManager::PlaySound("Sound/Boom.wav", { 300.0f, 0.0f, 0.0f }, 1.0f, 1.0f);
		}

		void Read()
		{
			myReadings.boxGap.push_back(
				mySecondBox->GetTransform()->GetWorldPosition().x - myFirstBox->GetTransform()->GetWorldPosition().x);
			myReadings.triggerX.push_back(myTrigger->GetTransform()->GetWorldPosition().x);
			myReadings.particles.push_back(ParticleEngine::GetInstance()->GetParticleCount());
			myReadings.emitterRate.push_back(myEmitter->GetSettings().myRateOverTime);
			myReadings.mixLevel.push_back(Rms(RenderMix(SecondsToFrames(ourFrameStep)).left));
			if (myFrame == 4)
			{
				Ptr<GameObject> effect = GameObjectManager::Find("OneShot Sound/Boom.wav");
				myReadings.effectPlaying = !effect.Expired() && effect->GetComponent<AudioSource>()->IsPlaying();
				myReadings.musicPlaying = AudioManager::IsMusicPlaying();
			}
			if (myFrame == ourReloadFrame - 5)
			{
				myReadings.litWhileEmitting = CountLitPixels(Platform::ReadBackBuffer(Vesk::DX11::SwapChain));
			}
		}

		const MirroredFolder& myData;
		IntoTheGame myWay{ "Hub", 0 };
		int myFrame = 0;
		Ptr<BoxCollider> myFirstBox;
		Ptr<BoxCollider> mySecondBox;
		Ptr<SphereCollider> myTrigger;
		Ptr<ParticleSystem> myEmitter;
		Readings myReadings;
	};

	// The lines of a run's error stream that speak of sound; the others tell of the offscreen window.
	std::vector<std::string> GetSoundLines(const std::string& someErrors)
	{
		std::vector<std::string> lines;
		std::istringstream stream(someErrors);
		for (std::string line; std::getline(stream, line);)
		{
			for (const char* word : { "Audio", "Sound", "Music", "BASS" })
			{
				if (line.find(word) != std::string::npos)
				{
					lines.push_back(line);
					break;
				}
			}
		}
		return lines;
	}

	void ExpectEnterThenStay(const Heard& someHeard, const std::string& aListener, const std::string& aPrefix)
	{
		const auto heard = someHeard.find(aListener);
		ASSERT_NE(heard, someHeard.end()) << aListener << " heard nothing";
		const std::vector<std::string>& kinds = heard->second;
		ASSERT_GE(kinds.size(), 10u) << aListener;
		EXPECT_EQ(kinds.front(), aPrefix + "Enter") << aListener;
		for (std::size_t index = 1; index < kinds.size(); ++index)
		{
			EXPECT_EQ(kinds[index], aPrefix + "Stay") << aListener << ", contact " << index;
		}
	}
}

// The running game with the real collision world, particle engine, audio manager and cameras:
// solid boxes pushed apart and a trigger that only listens, particles counted and on screen, music
// and a positional effect in the output's mix, and F3 reloading an emitter's changed document.
TEST(ComponentsWholeGame, CollidersParticlesSoundAndTheReloadKeyWorkInTheRunningGame)
{
	ContactLog::ourHeard.clear();
	const ScopedAudioOutput output(ourLoopbackOutput);
	const MirroredFolder data(TARNWICK_DATA_DIR);
	ComponentsScene scene(data);
	GameMainHooks hooks;
	hooks.fixedStep = ourFrameStep;
	hooks.randomSeed = 12;
	hooks.atBarrier = [&scene] { scene.AtBarrier(); };
	// The first scene starts the game's music: muted until the test's own sounds start, so that the
	// mix before them is silent.
	hooks.beforeRun = [] { AudioManager::SetVolume(SoundCategory::Music, 0.0f); };

	const GameRunResult run = RunGame(data.GetPath(), hooks, ourLastFrame);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	const Readings& readings = scene.GetReadings();
	ASSERT_GE(readings.boxGap.size(), static_cast<std::size_t>(ourLastFrame - 2));

	// Placed 50 apart, overlapping by half their width; each pass removes most of what is left.
	EXPECT_NEAR(readings.boxGap.back(), 100.0f, 0.01f);
	EXPECT_EQ(readings.triggerX.back(), -120.0f);
	ExpectEnterThenStay(ContactLog::ourHeard, "Box A <- Box B", "Collision");
	ExpectEnterThenStay(ContactLog::ourHeard, "Box B <- Box A", "Collision");
	ExpectEnterThenStay(ContactLog::ourHeard, "Trigger <- Box A", "Trigger");
	ExpectEnterThenStay(ContactLog::ourHeard, "Box A <- Trigger", "Trigger");
	EXPECT_EQ(ContactLog::ourHeard.count("Box B <- Trigger"), 0u);

	EXPECT_EQ(readings.litBeforeEmitting, 0);
	EXPECT_GT(readings.litWhileEmitting, 100);
	const int beforeReload = readings.particles[ourReloadFrame - 2]; // read just before F3 is pressed
	EXPECT_GE(beforeReload, 20);
	EXPECT_GT(readings.particles.back(), beforeReload + 60);

	EXPECT_EQ(readings.mixLevel.front(), 0.0);
	EXPECT_TRUE(readings.effectPlaying);
	EXPECT_TRUE(readings.musicPlaying);
	for (std::size_t frame = 1; frame < readings.mixLevel.size(); ++frame)
	{
		EXPECT_GT(readings.mixLevel[frame], 0.01) << "frame " << frame + 1;
	}

	// The key reaches the emitter a frame or two after it is pressed.
	EXPECT_NE(readings.emitterRate.front(), ourReloadedRate);
	EXPECT_EQ(readings.emitterRate[ourReloadFrame - 2], readings.emitterRate.front());
	EXPECT_EQ(readings.emitterRate.back(), ourReloadedRate);
	EXPECT_EQ(GetSoundLines(run.errors), std::vector<std::string>()) << run.errors;
}

// Without an output device the same sounds, positional and flat, and the music play nothing, and
// the player is told so once.
TEST(ComponentsWholeGame, WithoutAnAudioDeviceTheGameRunsSilentWithOneMessage)
{
	const ScopedAudioOutput output(ourMissingOutput);
	int frame = 0;
	bool musicPlaying = false;
	GameMainHooks hooks;
	hooks.fixedStep = ourFrameStep;
	hooks.atBarrier = [&] {
		if (++frame == 1)
		{
			AudioManager::SetVolume(SoundCategory::Music, 1.0f);
			AudioManager::PlayMusic("Music/golem_louder.mp3");
			AudioManager::PlaySound("Sound/Boom.wav", { 300.0f, 0.0f, 0.0f }, 1.0f, 1.0f);
			AudioManager::PlaySound("Sound/Walk.wav", {}, 1.0f, 0.0f);
			return;
		}
		musicPlaying = musicPlaying || AudioManager::IsMusicPlaying();
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 10);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_FALSE(musicPlaying);
	EXPECT_EQ(GetSoundLines(run.errors),
		std::vector<std::string>{ "Audio: no output device could be opened, so the game runs silent." })
		<< run.errors;
}
