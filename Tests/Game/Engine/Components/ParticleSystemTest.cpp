#include "ParticleFixture.h"

#include <cmath>
#include <functional>

using CommonUtilities::Vector3f;

namespace
{
	bool IsFinite(const Vector3f& aVector)
	{
		return std::isfinite(aVector.x) && std::isfinite(aVector.y) && std::isfinite(aVector.z);
	}
}

class ParticleSystemTest : public ParticleTest
{
protected:
	bool AllFinite() const
	{
		for (const Particle& particle : myParticles.GetParticles())
		{
			if (!IsFinite(particle.GetWorldPosition()))
			{
				return false;
			}
		}
		return true;
	}
};

// Emission comes in whole particles only, from every rate, whatever the frame rate; a reload adds
// the start rate once more.
TEST_F(ParticleSystemTest, EmitsWholeParticlesFromEveryRate)
{
	struct Case
	{
		const char* name;
		Keys keys;
		float delta;
		int frames;
		// Runs after the first frame.
		std::function<void(Ptr<ParticleSystem>&)> between;
		int expected;
	};
	const auto none = [](Ptr<ParticleSystem>&) {};
	const Case cases[] = {
		{ "10 per second at 30 frames per second", { { "rateOverTime", "10" } }, 1.0f / 30.0f, 30, none, 10 },
		{ "10 per second at 60 frames per second", { { "rateOverTime", "10" } }, 1.0f / 60.0f, 60, none, 10 },
		{ "start rate 5, loaded before Start", { { "rateAtStart", "5" } }, 1.0f / 60.0f, 1, none, 10 },
		{ "a 3-unit move at 2 per unit", { { "rateOverDistance", "2" } }, 1.0f / 60.0f, 2,
			[](Ptr<ParticleSystem>& anEmitter) { anEmitter->GetTransform()->Translate({ 0.0f, 3.0f, 0.0f }); },
			6 },
		{ "a standing emitter at 2 per unit", { { "rateOverDistance", "2" } }, 1.0f / 60.0f, 10, none, 0 },
		{ "2 per frame over 5 frames", { { "ratePerFrame", "2" } }, 1.0f / 60.0f, 5, none, 10 },
		{ "a reload adds the start rate once more", { { "rateAtStart", "5" } }, 1.0f / 60.0f, 2,
			[this](Ptr<ParticleSystem>&) { PressKey(VK_F3); }, 15 },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<ParticleSystem> emitter = CreateEmitter(testCase.keys);
		for (int frame = 0; frame < testCase.frames; ++frame)
		{
			ParticleFrame(testCase.delta);
			if (frame == 0)
			{
				testCase.between(emitter);
			}
		}
		EXPECT_EQ(Count(), testCase.expected);
		emitter->GetGameObject()->Destroy();
		ParticleFrame(0.0f);
		ParticleEngine::Clear();
	}
}

// A broken document is reported and emits nothing; F3 on a file broken later keeps the settings
// read before.
TEST_F(ParticleSystemTest, BrokenDocumentsEmitNothingAndReloadsKeepTheLastGoodSettings)
{
	testing::internal::CaptureStderr();
	CreateEmitter({ { "rateOverTime", "60" }, { "timeScale", "0" } });
	ParticleFrame(1.0f);
	EXPECT_EQ(Count(), 0);
	const std::string message = testing::internal::GetCapturedStderr();
	EXPECT_NE(message.find("Test.json"), std::string::npos) << message;
	EXPECT_NE(message.find("/timeScale"), std::string::npos) << message;

	testing::internal::CaptureStderr();
	GameObjectManager::CreateGameObject("Unread", {}, {})->AddComponent<ParticleSystem>()->Load("Nowhere");
	ParticleFrame(1.0f);
	EXPECT_EQ(Count(), 0);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("Nowhere"), std::string::npos);
	ParticleEngine::Clear();

	CreateEmitter({ { "ratePerFrame", "1" } });
	ParticleFrame(0.1f);
	EXPECT_EQ(Count(), 1);
	WriteDocument("Test", { { "ratePerFrame", "1" }, { "spriteSheetGrid", "[0, 4]" } });
	testing::internal::CaptureStderr();
	PressKey(VK_F3);
	ParticleFrame(0.1f);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("/spriteSheetGrid"), std::string::npos);
	EXPECT_EQ(Count(), 2);
}

// Paused frames have no delta: the inherited velocity must not become a division by zero.
TEST_F(ParticleSystemTest, EmissionWhilePausedStaysFinite)
{
	Ptr<ParticleSystem> emitter = CreateEmitter({ { "inheritedVelocityScale", "1" }, { "ratePerFrame", "1" },
		{ "continualInitialization", "true" } });
	ParticleFrame(0.1f);
	Vesk::Time::SetGlobalTimeScale(0.0f);
	for (int frame = 0; frame < 3; ++frame)
	{
		emitter->GetTransform()->Translate({ 5.0f, 0.0f, 0.0f });
		ParticleFrame(0.1f);
	}
	Vesk::Time::SetGlobalTimeScale(1.0f);
	ParticleFrame(0.1f);
	EXPECT_EQ(Count(), 5);
	EXPECT_TRUE(AllFinite());
}

// Right after a reload the accumulator holds particles that the frame's own emission, 0, cannot
// place along the path: they start at the emitter.
TEST_F(ParticleSystemTest, ParticlesCarriedIntoAFrameWithoutEmissionStartAtTheEmitter)
{
	CreateEmitter({ { "rateAtStart", "2" }, { "continualInitialization", "true" } }, { 5.0f, 0.0f, 0.0f });
	ParticleFrame(0.1f);
	PressKey(VK_F3);
	ParticleFrame(0.1f);
	ASSERT_EQ(Count(), 6);
	EXPECT_TRUE(AllFinite());
	EXPECT_FLOAT_EQ(myParticles.GetParticles().back().GetWorldPosition().x, 5.0f);
}

// Box start velocities leave a gap of the inner bounds around zero on every axis.
TEST_F(ParticleSystemTest, BoxVelocitiesNeverFallInsideTheInnerBounds)
{
	Ptr<ParticleSystem> emitter = CreateEmitter({ { "emissionShape", "\"Box\"" }, { "boxSize", "[1, 1, 1]" },
		{ "startVelocityOuterBounds", "{ \"min\": [-1, -1, -1], \"max\": [1, 1, 1] }" },
		{ "startVelocityInnerBounds", "{ \"min\": [-0.5, -0.5, -0.5], \"max\": [0.5, 0.5, 0.5] }" } });
	for (int draw = 0; draw < 2000; ++draw)
	{
		const Vector3f velocity = emitter->GetStartVelocity(emitter->GetSpawnPosition());
		for (const float component : { velocity.x, velocity.y, velocity.z })
		{
			ASSERT_GE(std::fabs(component), 0.5f) << "draw " << draw;
			ASSERT_LE(std::fabs(component), 1.0f) << "draw " << draw;
		}
	}
}

// Continual initialization spreads a frame's particles along the emitter's path, the earlier ones
// older: they have fallen further.
TEST_F(ParticleSystemTest, ContinualInitializationSpreadsAFramesParticlesAlongThePath)
{
	Ptr<ParticleSystem> emitter =
		CreateEmitter({ { "ratePerFrame", "4" }, { "continualInitialization", "true" }, { "gravityScale", "1" } });
	ParticleFrame(0.1f);
	ParticleEngine::Clear();
	emitter->GetTransform()->Translate({ 10.0f, 0.0f, 0.0f });
	ParticleFrame(0.1f);
	const std::vector<Particle>& particles = myParticles.GetParticles();
	ASSERT_EQ(particles.size(), 4u);
	for (std::size_t index = 0; index < particles.size(); ++index)
	{
		EXPECT_FLOAT_EQ(particles[index].GetWorldPosition().x, 2.5f * static_cast<float>(index + 1));
		if (index > 0)
		{
			EXPECT_LT(particles[index - 1].GetWorldPosition().y, particles[index].GetWorldPosition().y);
		}
	}
}
