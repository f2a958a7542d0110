#include <gtest/gtest.h>

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/ShadowPass.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/text/InternalTextAndFontData.h"
#include "Engine/brin/text/Text.h"
#include "Engine/brin/math/Transform.h"
#include "Game/Engine/Components/Camera.h"
#include "GameRun.h"
#include "HeapBlocks.h"
#include "IntoTheGame.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Platform/Graphics/ReadBack.h"
#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <SDL_events.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace
{
	// A component of the test's own: runs a step on the logic thread every frame, counted from 1,
	// and writes draw records of several kinds every frame, so that the render side always has
	// something to take over.
	class LogicProbe : public Component
	{
	public:
		static inline std::function<void(int aFrame)> ourStep;

		void Update() override
		{
			if (ourStep)
			{
				ourStep(++myFrame);
			}
		}

		void Render() override
		{
			RenderBuffer::AddLine2D({ 0.0f, 0.0f }, { 10.0f, 10.0f }, CommonUtilities::Color());
			RenderBuffer::AddLine3D({}, { 1.0f, 1.0f, 1.0f }, CommonUtilities::Color());
			RenderBuffer::AddSprite(SpriteCommand{});
		}

	private:
		int myFrame = 0;
	};

	// The run's hooks with a probe created before the game starts; the step outlives the run.
	GameMainHooks WithProbe(const std::function<void(int)>& aStep)
	{
		LogicProbe::ourStep = aStep;
		GameMainHooks hooks;
		hooks.beforeRun = [] {
			Ptr<GameObject> probe = GameObjectManager::CreateGameObject("Probe", {}, {});
			probe->SetDestroyOnSceneChange(false);
			probe->AddComponent<LogicProbe>();
		};
		return hooks;
	}

	// Two golems side by side under the enemies' shader; the right one has lost all its health.
	class WoundedPair : public Component
	{
	public:
		void Start() override
		{
			myGolem = Vesk::ModelFactory::GetInstance().GetAnimatedModelInstance(
				L"Animations/Golem/SK_golem.fbx", "Enemy", L"Textures/PlayerTexture.dds", L"", L"");
		}

		void Render() override
		{
			for (const float side : { -1.0f, 1.0f })
			{
				Vesk::AnimatedModelInstance golem = myGolem;
				golem.SetTransform(Vesk::Transform({ side * 90.0f, 0.0f, 0.0f }, { 0.0f, 180.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }));
				golem.shaderParams = { side > 0.0f ? 1.0f : 0.0f, 2 };
				RenderBuffer::AddAnimatedModel(golem);
			}
		}

	private:
		Vesk::AnimatedModelInstance myGolem;
	};

	// Green over red, summed over the pixels of one half of the picture that are brighter than the
	// clear colour; the share of that half they cover goes to aCoverage.
	double GreenOverRed(const Platform::Pixels& aPicture, const CommonUtilities::Color& aClearColor, const bool aRightHalf,
		double& aCoverage)
	{
		// The back buffer holds the clear colour rounded to eight bits a channel: a step on each is clear of it.
		const double background = (aClearColor.r + aClearColor.g + aClearColor.b) * 255.0 + 3.0;
		double red = 0.0;
		double green = 0.0;
		std::size_t covered = 0;
		const std::uint32_t half = aPicture.width / 2;
		for (std::uint32_t y = 0; y < aPicture.height; ++y)
		{
			for (std::uint32_t x = aRightHalf ? half : 0; x < (aRightHalf ? aPicture.width : half); ++x)
			{
				const std::uint8_t* pixel = &aPicture.rgba[(static_cast<std::size_t>(y) * aPicture.width + x) * 4];
				if (pixel[0] + pixel[1] + pixel[2] > background)
				{
					red += pixel[0];
					green += pixel[1];
					++covered;
				}
			}
		}
		aCoverage = static_cast<double>(covered) / (static_cast<double>(half) * aPicture.height);
		return red > 0.0 ? green / red : 0.0;
	}

	Vesk::PixelSize BackBufferSize()
	{
		const Platform::Pixels picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
		return { picture.width, picture.height };
	}
}

class ThreadManagerTest : public testing::Test
{
protected:
	~ThreadManagerTest() override { LogicProbe::ourStep = nullptr; }
};

// The menu's road out: the quit asked for during logic frame 60 lets that frame finish, meet the
// render loop twice and be presented; then both threads end and the program exits with 0.
TEST_F(ThreadManagerTest, AQuitFromTheLogicThreadEndsTheGameAfterThatFrameIsPresented)
{
	std::atomic<int> logicFrames = 0;
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, WithProbe([&](int aFrame) {
		logicFrames = aFrame;
		if (aFrame == 60)
		{
			ThreadManager::Quit();
		}
	}), 0);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_EQ(logicFrames, 60);
	EXPECT_EQ(run.presentedFrames, 60);
}

// A long stay in one place: a font no text holds any more goes within seconds, not only at the next
// scene change, and the pages freed between live blocks go back with it.
TEST_F(ThreadManagerTest, WhatNoLongerServesIsLetGoOfDuringAStayInOnePlace)
{
#ifdef __SANITIZE_THREAD__
	GTEST_SKIP() << "its several hundred frames outlast the time limit of a run under the thread sanitizer";
#endif
	constexpr int freedAt = 30;
	constexpr int measuredAt = freedAt + 330;
	constexpr std::size_t blockBytes = 4 * 1024;
	constexpr std::size_t blockCount = 4096;
	std::weak_ptr<Vesk::InternalTextAndFontData> font;
	bool fontKeptAfterItsText = false;
	bool fontKeptLater = true;
	std::unique_ptr<char[]> stays;
	SIZE_T afterFree = 0;
	SIZE_T later = 0;
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, WithProbe([&](int aFrame) {
		if (aFrame == freedAt)
		{
			font = Vesk::Text(L"Fonts/Amboy Black.otf", 77, 0).GetFont();
			fontKeptAfterItsText = !font.expired();
			stays = FreeTouchedBlocksBelowOneThatStays(blockBytes, blockCount);
			afterFree = ResidentBytes();
		}
		else if (aFrame == measuredAt)
		{
			fontKeptLater = !font.expired();
			later = ResidentBytes();
			ThreadManager::Quit();
		}
	}), 0);

	ASSERT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_TRUE(fontKeptAfterItsText) << "the text service keeps a font a while after its last text";
	EXPECT_FALSE(fontKeptLater);
	if (!ourSanitizerAllocator)
	{
		EXPECT_GT(afterFree, later + blockBytes * blockCount / 2) << "resident after the free " << afterFree << " bytes, "
																  << measuredAt - freedAt << " frames later " << later;
	}
}

// The window's road out, while the logic thread is busy in its update: both threads end and the
// program exits with 0.
TEST_F(ThreadManagerTest, ClosingTheWindowWhileTheLogicThreadUpdatesEndsTheGame)
{
	std::atomic<int> logicFrames = 0;
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, WithProbe([&](int aFrame) {
		logicFrames = aFrame;
		std::this_thread::sleep_for(2ms);
	}), 20);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_GE(logicFrames, 20);
	EXPECT_LE(logicFrames, 21);
}

TEST_F(ThreadManagerTest, AFailureOnTheLogicThreadEndsTheGameWithItsCause)
{
	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, WithProbe([](int aFrame) {
		if (aFrame == 3)
		{
			throw std::runtime_error("the probe gave up");
		}
	}), 0);

	EXPECT_EQ(run.exitCode, 1);
	EXPECT_NE(run.errors.find("Tarnwick stopped: the probe gave up"), std::string::npos) << run.errors;
}

// A key pressed in the window reaches the logic thread's actions as one press; it is let go by its
// key-up, or by the window losing the focus while it is held.
TEST_F(ThreadManagerTest, AKeyInTheWindowIsOnePressOfItsActionAndFocusLossLetsGoOfIt)
{
	struct Case
	{
		const char* description;
		SDL_Event release;
	};
	SDL_Event keyDown{};
	keyDown.type = SDL_KEYDOWN;
	keyDown.key.keysym = { SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0 };
	SDL_Event keyUp = keyDown;
	keyUp.type = SDL_KEYUP;
	SDL_Event focusLost{};
	focusLost.type = SDL_WINDOWEVENT;
	focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
	for (const Case& testCase : { Case{ "key up", keyUp }, Case{ "focus lost", focusLost } })
	{
		std::atomic<int> presses = 0;
		std::atomic<int> releases = 0;
		std::atomic<int> heldFrames = 0;
		GameMainHooks hooks = WithProbe([&](int) {
			presses += CommonUtilities::ActionManager::IsPressed(CommonUtilities::Action::Pause) ? 1 : 0;
			releases += CommonUtilities::ActionManager::IsReleased(CommonUtilities::Action::Pause) ? 1 : 0;
			heldFrames += CommonUtilities::ActionManager::IsHeld(CommonUtilities::Action::Pause) ? 1 : 0;
		});
		int frame = 0;
		hooks.beforePresent = [&] {
			SDL_Event event{};
			if (++frame == 5)
			{
				event = keyDown;
			}
			else if (frame == 15)
			{
				event = testCase.release;
			}
			else
			{
				return;
			}
			const Uint32 window = SDL_GetWindowID(Platform::GetSdlWindow(*Vesk::Engine::GetInstance()->GetHWND()));
			event.key.windowID = window;
			event.window.windowID = window;
			SDL_PushEvent(&event);
		};

		const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 30);

		EXPECT_EQ(run.exitCode, 0) << testCase.description << run.errors;
		EXPECT_EQ(presses, 1) << testCase.description;
		EXPECT_EQ(releases, 1) << testCase.description;
		EXPECT_GE(heldFrames, 8) << testCase.description;
		EXPECT_LE(heldFrames, 12) << testCase.description;
	}
}

// A windowed mode asked for before the start is applied before the logic thread's first frame,
// which must then find the window settled (or both threads would wait for each other for ever),
// and the engine measures the new client area instead of keeping an eighth of it.
TEST_F(ThreadManagerTest, AWindowModeAskedForAtTheStartIsSettledAndMeasuredBeforeTheFirstFrame)
{
	std::atomic<int> logicFrames = 0;
	Vesk::PixelSize renderSize;
	Vesk::PixelSize backBuffer;
	GameMainHooks hooks = WithProbe([&](int aFrame) { logicFrames = aFrame; });
	const std::function<void()> createProbe = hooks.beforeRun;
	hooks.beforeRun = [&] {
		createProbe();
		WindowManager::GetInstance()->SetFullscreen(false);
	};
	hooks.beforePresent = [&] {
		renderSize = Vesk::Engine::GetInstance()->GetRenderSize();
		backBuffer = BackBufferSize();
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 10);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_GE(logicFrames, 10);
	// The shipped "WindowedClientSize".
	EXPECT_EQ(renderSize, (Vesk::PixelSize{ 1280, 720 }));
	EXPECT_EQ(backBuffer, (Vesk::PixelSize{ 1280, 720 }));
}

// A change asked for on the logic thread is applied by the render loop at the end of its frame;
// the engine then measures the client area, and the resize listeners run once, on the logic thread.
TEST_F(ThreadManagerTest, AWindowChangeFromTheLogicThreadReachesTheEngineAndTheListeners)
{
	std::atomic<int> notified = 0;
	std::atomic<bool> notifiedOnTheLogicThread = false;
	std::thread::id logicThread;
	Vesk::PixelSize renderSize;
	Vesk::PixelSize backBuffer;
	GameMainHooks hooks = WithProbe([&](int aFrame) {
		if (aFrame == 5)
		{
			logicThread = std::this_thread::get_id();
			WindowManager::SetResolution(640, 360);
		}
	});
	const std::function<void()> createProbe = hooks.beforeRun;
	hooks.beforeRun = [&] {
		createProbe();
		WindowManager::GetResizeListeners().SubscribeLambda([&] {
			++notified;
			notifiedOnTheLogicThread = std::this_thread::get_id() == logicThread;
		});
	};
	hooks.beforePresent = [&] {
		renderSize = Vesk::Engine::GetInstance()->GetRenderSize();
		backBuffer = BackBufferSize();
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 20);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_EQ(renderSize, (Vesk::PixelSize{ 640, 360 }));
	EXPECT_EQ(backBuffer, (Vesk::PixelSize{ 640, 360 }));
	EXPECT_EQ(notified, 1);
	EXPECT_TRUE(notifiedOnTheLogicThread);
}

// The model pass hands each animated record's float and integer to its pixel shader: a golem that has
// lost all its health is drawn redder than an unhurt one.
TEST_F(ThreadManagerTest, AnAnimatedModelsShaderValuesReachItsPixelShader)
{
	// The game scene fades in from black over a second of real time, some hundreds of frames when
	// they come fast.
	constexpr int FrameLimit = 2000;
	bool built = false;
	bool playing = false;
	// The logos and the menu are drawn over the whole window: the game scene, with no level, is not.
	// The player walks before it shows, or its opening sequence would take the test's camera.
	IntoTheGame way("", 0);
	Platform::Pixels picture;
	CommonUtilities::Color clearColor;
	GameMainHooks hooks;
	hooks.atBarrier = [&built, &playing, &way, &picture, &clearColor] {
		if (!built)
		{
			// Kept through the game's own scenes: the camera, woken first, stays the main one.
			Ptr<GameObject> camera = GameObjectManager::CreateGameObject("Camera", { 0.0f, 100.0f, -330.0f }, { 5.0f, 0.0f, 0.0f });
			Ptr<GameObject> golems = GameObjectManager::CreateGameObject("Golems", {}, {});
			camera->SetDestroyOnSceneChange(false);
			golems->SetDestroyOnSceneChange(false);
			camera->AddComponent<Camera>();
			golems->AddComponent<WoundedPair>();
			built = true;
		}
		if (!playing)
		{
			// Any earlier, the fade's black would darken the golems by however far it had come.
			playing = way.Next() && IntoTheGame::IsPlaying("");
		}
		else if (picture.rgba.empty())
		{
			// Drawn since the last meeting: the frame that found the fade gone.
			picture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
			clearColor = Vesk::Engine::GetInstance()->GetClearColor();
			CloseTheWindow();
		}
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, FrameLimit);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	ASSERT_FALSE(picture.rgba.empty()) << "the game scene had not faded in within " << FrameLimit << " frames";
	double unhurtCoverage = 0.0;
	double woundedCoverage = 0.0;
	const double unhurt = GreenOverRed(picture, clearColor, false, unhurtCoverage);
	const double wounded = GreenOverRed(picture, clearColor, true, woundedCoverage);
	EXPECT_GT(unhurtCoverage, 0.02);
	EXPECT_GT(woundedCoverage, 0.02);
	EXPECT_LT(wounded, unhurt * 0.8) << "unhurt " << unhurt << ", wounded " << wounded;
}

namespace
{
	// Sets the scene's light from its Render, after every update of the logic frame, to values that
	// name the frame: position (f, 2f, 3f), rotation (-f, f, 0.5f) and colour (f / 1000, 0.5, 0.25, 1).
	// Plain values on purpose: a race shows under the thread sanitizer.
	class LightProbe : public Component
	{
	public:
		static inline int ourFrame = 0;

		static ShadowLight LightOf(const int aFrame)
		{
			const float frame = static_cast<float>(aFrame);
			return { { frame, 2.0f * frame, 3.0f * frame }, { -frame, frame, 0.5f }, { frame / 1000.0f, 0.5f, 0.25f, 1.0f } };
		}

		void Render() override
		{
			const ShadowLight light = LightOf(++ourFrame);
			SceneLight::SetPose(light.position, light.rotation);
			SceneLight::SetColor(light.color);
		}
	};

	bool IsLightOf(const ShadowLight& aLight, const int aFrame)
	{
		const ShadowLight expected = LightProbe::LightOf(aFrame);
		return aLight.position == expected.position && aLight.rotation == expected.rotation && aLight.color.r == expected.color.r
			&& aLight.color.g == expected.color.g && aLight.color.b == expected.color.b && aLight.color.a == expected.color.a;
	}
}

// The light a logic frame sets, pose and colour, is handed over whole while the logic thread waits,
// and the next render frame's shadow pass renders from it, as it draws that logic frame's records.
TEST_F(ThreadManagerTest, TheShadowPassRendersFromTheLightOfTheLogicFrameItDraws)
{
	LightProbe::ourFrame = 0;
	int handedFrame = 0;
	int drawnFrame = 0;
	int checkedFrames = 0;
	int mismatches = 0;
	GameMainHooks hooks;
	hooks.beforeRun = [] {
		Ptr<GameObject> probe = GameObjectManager::CreateGameObject("Light Probe", {}, {});
		probe->SetDestroyOnSceneChange(false);
		probe->AddComponent<LightProbe>();
	};
	hooks.atBarrier = [&] {
		drawnFrame = handedFrame;
		handedFrame = LightProbe::ourFrame;
	};
	hooks.beforePresent = [&] {
		if (drawnFrame == 0)
		{
			return;
		}
		const ShadowPass& shadowPass = *ShadowPass::ourInstance;
		const Vesk::Transform& rendered = shadowPass.GetCamera().myTransform;
		const ShadowLight drawn = LightProbe::LightOf(drawnFrame);
		++checkedFrames;
		mismatches += IsLightOf(shadowPass.GetLight(), handedFrame) && rendered.GetPosition() == drawn.position
				&& rendered.GetRotation() == drawn.rotation
			? 0
			: 1;
	};

	const GameRunResult run = RunGame(TARNWICK_DATA_DIR, hooks, 30);

	EXPECT_EQ(run.exitCode, 0) << run.errors;
	EXPECT_GE(checkedFrames, 25);
	EXPECT_EQ(mismatches, 0);
}
