#include "ParticleFixture.h"

#include "Game/Engine/Components/Camera.h"

using CommonUtilities::Vector3f;

using ParticleEngineTest = ParticleTest;

// Time scale 2 ages a particle of a one-second life to death in half a second of frames.
TEST_F(ParticleEngineTest, TimeScaleShortensTheLife)
{
	CreateEmitter({ { "rateAtStart", "1" }, { "timeScale", "2" }, { "lifeTime", "{ \"start\": 1, \"end\": 1 }" } });
	for (int frame = 0; frame < 3; ++frame)
	{
		ParticleFrame(0.125f);
	}
	EXPECT_EQ(Count(), 2);
	ParticleFrame(0.125f);
	EXPECT_EQ(Count(), 0);
}

// A second of world gravity at the emitter's gravity scale.
TEST_F(ParticleEngineTest, GravityGathersOverASecond)
{
	for (const float scale : { 0.0f, 1.0f, -0.5f })
	{
		SCOPED_TRACE(scale);
		Ptr<ParticleSystem> emitter = CreateEmitter({ { "rateAtStart", "1" }, { "gravityScale", std::to_string(scale) } });
		for (int frame = 0; frame < 4; ++frame)
		{
			ParticleFrame(0.25f);
		}
		const Vector3f gravity = myPhysics.GetGravity() * scale;
		ASSERT_EQ(Count(), 2);
		const Vector3f velocity = myParticles.GetParticles().front().GetGravityVelocity();
		EXPECT_FLOAT_EQ(velocity.x, gravity.x);
		EXPECT_FLOAT_EQ(velocity.y, gravity.y);
		EXPECT_FLOAT_EQ(velocity.z, gravity.z);
		emitter->GetGameObject()->Destroy();
		ParticleEngine::Clear();
	}
}

// Particles of random lives, one per frame from a moving emitter, so that x tells birth order:
// once some have died, the survivors still draw in birth order.
TEST_F(ParticleEngineTest, RemovingTheDeadKeepsTheDrawOrder)
{
	Ptr<ParticleSystem> emitter =
		CreateEmitter({ { "ratePerFrame", "1" }, { "lifeTime", "{ \"start\": 0.05, \"end\": 1 }" } });
	for (int frame = 0; frame < 20; ++frame)
	{
		emitter->GetTransform()->Translate({ 1.0f, 0.0f, 0.0f });
		ParticleFrame(0.05f);
	}
	myRenderBuffer.Swap();
	emitter->GetTransform()->Translate({ 1.0f, 0.0f, 0.0f });
	ParticleFrame(0.05f);
	myRenderBuffer.Swap();
	const std::vector<WorldSpriteCommand>& sprites = RenderBuffer::GetWorldSprites();
	ASSERT_EQ(static_cast<int>(sprites.size()), Count());
	EXPECT_LT(Count(), 21);
	EXPECT_GT(Count(), 1);
	for (std::size_t index = 1; index < sprites.size(); ++index)
	{
		EXPECT_LT(sprites[index - 1].myTransform.Data()[12], sprites[index].myTransform.Data()[12]);
	}
}

// Only a perspective main camera turns particles: from above and behind, a particle pitches
// down towards it and turns round.
TEST_F(ParticleEngineTest, ParticlesFaceOnlyAPerspectiveMainCamera)
{
	CreateEmitter({ { "rateAtStart", "1" }, { "startRotation", "{ \"start\": 30, \"end\": 30 }" },
		{ "startAngularVelocity", "{ \"start\": 0, \"end\": 0 }" } });
	ParticleFrame(0.1f);
	const Vector3f unturned = myParticles.GetParticles().front().GetRotation();
	EXPECT_FLOAT_EQ(unturned.x, 0.0f);
	EXPECT_FLOAT_EQ(unturned.y, 0.0f);

	Ptr<GameObject> viewer = GameObjectManager::CreateGameObject("Camera", { 0.0f, 10.0f, -10.0f }, {});
	Ptr<Camera> camera = viewer->AddComponent<Camera>();
	camera->SetPerspective(false);
	ParticleFrame(0.1f);
	EXPECT_FLOAT_EQ(myParticles.GetParticles().front().GetRotation().x, 0.0f);

	camera->SetPerspective(true);
	ParticleFrame(0.1f);
	const Vector3f turned = myParticles.GetParticles().front().GetRotation();
	EXPECT_NEAR(turned.x, 45.0f, 1.0e-3f);
	EXPECT_NEAR(turned.y, 360.0f, 1.0e-3f);
	EXPECT_FLOAT_EQ(turned.z, 30.0f);
}

// A one-shot emitter's object goes after its first update; its particles still read its settings
// for their whole lives.
TEST_F(ParticleEngineTest, OneShotParticlesOutliveTheirEmitter)
{
	Ptr<ParticleSystem> emitter = CreateEmitter({ { "rateAtStart", "3" }, { "oneShot", "true" }, { "gravityScale", "1" },
		{ "lifeTime", "{ \"start\": 0.5, \"end\": 0.5 }" } });
	const Ptr<GameObject> object = emitter->GetGameObject();
	ParticleFrame(0.1f);
	EXPECT_TRUE(object.Expired());
	EXPECT_EQ(Count(), 6);
	for (int frame = 0; frame < 3; ++frame)
	{
		ParticleFrame(0.1f);
	}
	EXPECT_EQ(Count(), 6);
	ParticleFrame(0.2f);
	EXPECT_EQ(Count(), 0);
}

// Local particles follow their emitter while it lives and stay where they were once it is gone.
TEST_F(ParticleEngineTest, LocalParticlesStayPutOnceTheirEmitterIsGone)
{
	Ptr<ParticleSystem> emitter =
		CreateEmitter({ { "rateAtStart", "1" }, { "simulationSpace", "\"Local\"" } }, { 100.0f, 0.0f, 0.0f });
	ParticleFrame(0.1f);
	emitter->GetTransform()->Translate({ 100.0f, 50.0f, 0.0f });
	ParticleFrame(0.1f);
	EXPECT_FLOAT_EQ(myParticles.GetParticles().front().GetWorldPosition().x, 200.0f);

	emitter->GetGameObject()->Destroy();
	for (int frame = 0; frame < 3; ++frame)
	{
		ParticleFrame(0.1f);
	}
	ASSERT_EQ(Count(), 2);
	for (const Particle& particle : myParticles.GetParticles())
	{
		EXPECT_FLOAT_EQ(particle.GetWorldPosition().x, 200.0f);
		EXPECT_FLOAT_EQ(particle.GetWorldPosition().y, 50.0f);
	}
	ParticleEngine::Clear();
	EXPECT_EQ(Count(), 0);
}
