#include "SteppedWorld.h"
#include "PadTest.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using CommonUtilities::Action;
using CommonUtilities::ActionManager;
using CommonUtilities::InputHandler;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	constexpr Vesk::PixelSize ourSmallWindow{ 160, 90 };

	struct ParticleRun
	{
		std::vector<Vector3f> positions;
		Platform::Pixels picture;
	};

	// A shipped emitter of random sizes, turns and directions, seen by a perspective camera.
	ParticleRun RunEmitter(const std::uint32_t aSeed)
	{
		SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = ourSmallWindow, .randomSeed = aSeed, .emptyScenes = true });
		GameObjectManager::CreateGameObject("Camera", { 0.0f, 50.0f, -250.0f }, {})->AddComponent<Camera>();
		GameObjectManager::CreateGameObject("Emitter", {}, {})->AddComponent<ParticleSystem>()->Load("Keystone");
		world.Step(45);

		ParticleRun run;
		for (const Particle& particle : ParticleEngine::GetInstance()->GetParticles())
		{
			run.positions.push_back(particle.GetWorldPosition());
		}
		run.picture = world.Draw();
		return run;
	}

	// Whether any pixel differs from the first one.
	bool ShowsAnything(const Platform::Pixels& aPicture)
	{
		for (std::size_t offset = 4; offset < aPicture.rgba.size(); ++offset)
		{
			if (aPicture.rgba[offset] != aPicture.rgba[offset % 4])
			{
				return true;
			}
		}
		return false;
	}
}

// Everything random in the world is drawn from the seeded engine: the same seed gives the same
// particles to the bit and the same picture to the pixel; another seed gives other particles.
TEST(SteppedWorld, RepeatsExactlyWithTheSameSeed)
{
	const ParticleRun first = RunEmitter(99);
	const ParticleRun second = RunEmitter(99);
	const ParticleRun otherSeed = RunEmitter(7);

	ASSERT_GE(first.positions.size(), 3u);
	EXPECT_EQ(first.positions, second.positions);
	ASSERT_EQ(first.picture.rgba.size(), std::size_t{ ourSmallWindow.width } * ourSmallWindow.height * 4);
	EXPECT_TRUE(ShowsAnything(first.picture)) << "no particle is drawn";
	EXPECT_TRUE(first.picture.rgba == second.picture.rgba) << "the pictures differ";
	EXPECT_NE(first.positions, otherSeed.positions);
}

namespace
{
	struct HeldInput
	{
		std::string what;
		std::function<void(SteppedWorld&)> hold;
		Action action;
	};
}

// Keys and mouse buttons arrive as the window's messages, the pad through the window library's
// controllers: each reaches the game's actions at the next step and stays held while held.
using SteppedWorldInput = PadTest;

TEST_F(SteppedWorldInput, HeldKeysButtonsAndPadInputReachTheActions)
{
	SteppedWorld world({ .windowSize = ourSmallWindow, .emptyScenes = true });
	const std::vector<HeldInput> inputs = {
		{ "key D", [](SteppedWorld& aWorld) { aWorld.HoldKey('D'); }, Action::Right },
		{ "right mouse button", [](SteppedWorld& aWorld) { aWorld.HoldKey(VK_RBUTTON); }, Action::Aim },
		{ "pad button X", [](SteppedWorld& aWorld) { aWorld.GetPad().SetButton(SDL_CONTROLLER_BUTTON_X, true); },
			Action::Attack },
		{ "left stick full up", [](SteppedWorld& aWorld) { aWorld.GetPad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768); },
			Action::Up },
	};
	for (const HeldInput& input : inputs)
	{
		EXPECT_FALSE(ActionManager::IsHeld(input.action)) << input.what;
		input.hold(world);
		world.Step();
		EXPECT_TRUE(ActionManager::IsPressed(input.action)) << input.what;
		world.Step(3);
		EXPECT_TRUE(ActionManager::IsHeld(input.action)) << input.what;
		EXPECT_FALSE(ActionManager::IsPressed(input.action)) << input.what;
	}
}

// A pressed key is down for exactly one step; the mouse reads y up from the bottom-left corner as
// the game reads it; a wheel notch counts for one step.
TEST(SteppedWorld, APressLastsOneStepAndTheMouseReadsAsTheGameReadsIt)
{
	SteppedWorld world({ .windowSize = ourSmallWindow, .emptyScenes = true });
	world.PressKey(VK_SPACE);
	world.MoveMouse({ 100.0f, 30.0f });
	world.TurnWheel(-1);
	world.Step();
	EXPECT_TRUE(ActionManager::IsPressed(Action::Roll));
	EXPECT_EQ(InputHandler::GetMousePosition(), Vector2f(100.0f, 30.0f));
	EXPECT_EQ(InputHandler::GetWheelDirection(), -1);

	world.MoveMouse({ 110.0f, 25.0f });
	world.Step();
	EXPECT_TRUE(ActionManager::IsReleased(Action::Roll));
	EXPECT_EQ(InputHandler::GetMouseDeltaYUp(), Vector2f(10.0f, -5.0f));
	EXPECT_EQ(InputHandler::GetWheelDirection(), 0);
	world.Step();
	EXPECT_TRUE(ActionManager::IsUp(Action::Roll));
	EXPECT_FALSE(ActionManager::IsReleased(Action::Roll));
}

namespace
{
	// Asks for one positional sound and one flat one in its first update.
	class Noisy : public Component
	{
	public:
		void Start() override
		{
			AudioManager::PlaySound("Sound/Boom.wav", { 10.0f, 20.0f, 30.0f }, 0.2f, 1.0f);
			AudioManager::PlaySound("Sound/Switch.wav", {}, 0.8f, 0.0f);
		}
	};
}

// What the game asks the audio manager to play is kept in order, whether it is queued for the
// frame's merge or played at once, until the test takes it.
TEST(SteppedWorld, RecordsEverySoundTheGameAsksFor)
{
	SteppedWorld world({ .windowSize = ourSmallWindow, .emptyScenes = true });
	GameObjectManager::CreateGameObject("Noisy", {}, {})->AddComponent<Noisy>();
	world.Step(2);

	const std::vector<SoundRequest> expected = { { "Sound/Boom.wav", { 10.0f, 20.0f, 30.0f }, 0.2f, 1.0f },
		{ "Sound/Switch.wav", {}, 0.8f, 0.0f } };
	EXPECT_TRUE(world.PlayedSounds() == expected);
	EXPECT_TRUE(world.TakePlayedSounds() == expected);
	world.Step();
	EXPECT_TRUE(world.PlayedSounds().empty());
}
