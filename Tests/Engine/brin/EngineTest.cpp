/*
 * Runs a real engine with a window and reads its back buffer to check starting, framing, resizing,
 * timing, quitting and file reports. A test adjusts the fixture's parameters, calls Start, then
 * drives frames through BeginFrame and EndFrame. Window messages and file changes are taken up in
 * BeginFrame, and a pending resize is applied in EndFrame, so a size is checked only after a whole
 * frame or a direct HandleResize. The engine and the DX11 state are global, so one engine has to
 * be shut down before the next can start. Starts that need a broken environment run in child
 * processes.
 */
#include <gtest/gtest.h>

#include "Engine/brin/Engine.h"
#include "Engine/brin/FileWatcher.h"
#include "Engine/brin/WindowHandler.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Engine/brin/settings/settings.h"
#include "EngineSession.h"
#include "MirroredFolder.h"
#include "Platform/Graphics/ReadBack.h"
#include "TemporaryFolder.h"

#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace
{
	using namespace std::chrono_literals;

	// A real engine on the offscreen display, with a small framed window and the settings at their
	// defaults; shut down afterwards.
	class EngineTest : public testing::Test
	{
	protected:
		EngineTest()
		{
			myParameters.title = L"Engine test";
			myParameters.windowStyle = 0;
			myParameters.windowSize = { 320, 180 };
			myParameters.debugFeatures = Vesk::DebugFeature::FileWatcher;
		}

		// Uses myParameters as they stand, so a test has to change them before this call. A second
		// call is possible because emplace destroys the old session before it builds the new one.
		Vesk::Engine& Start()
		{
			mySession.emplace(myParameters);
			return mySession->Get();
		}

		// One rendered frame; the first one also handles the size message of the window's creation.
		static void RunFrame(Vesk::Engine& anEngine)
		{
			// A failure here leaves only this helper, before EndFrame; the calling test runs on.
			ASSERT_TRUE(anEngine.BeginFrame());
			anEngine.EndFrame();
		}

		static Platform::Pixels ReadBackBuffer() { return Platform::ReadBackBuffer(Vesk::DX11::SwapChain); }

		// One frame, and the picture it presents.
		static Platform::Pixels RunFrameAndRead(Vesk::Engine& anEngine)
		{
			Platform::Pixels picture;
			// EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
			// returns a value. The buffer is read before EndFrame, while it still holds the frame
			// about to be presented.
			EXPECT_TRUE(anEngine.BeginFrame());
			picture = ReadBackBuffer();
			anEngine.EndFrame();
			return picture;
		}

		// Allows a difference of 1 per channel for rounding and leaves alpha unchecked. The two
		// assertions keep the index below inside the picture.
		static void ExpectPixel(const Platform::Pixels& aPicture, UINT anX, UINT aY, int aRed, int aGreen, int aBlue)
		{
			ASSERT_LT(anX, aPicture.width);
			ASSERT_LT(aY, aPicture.height);
			// Four bytes per pixel, row after row: pixel 319, 179 of a 320 wide picture starts at
			// (179 * 320 + 319) * 4 = 230396.
			const std::size_t offset = (static_cast<std::size_t>(aY) * aPicture.width + anX) * 4;
			EXPECT_NEAR(aPicture.rgba[offset + 0], aRed, 1) << anX << ", " << aY;
			EXPECT_NEAR(aPicture.rgba[offset + 1], aGreen, 1) << anX << ", " << aY;
			EXPECT_NEAR(aPicture.rgba[offset + 2], aBlue, 1) << anX << ", " << aY;
		}

		// Changes only the window's size, since the flags make the zero position and the null
		// order ignored. The engine follows in a later frame or when HandleResize is called.
		static void ResizeWindow(Vesk::Engine& anEngine, int aWidth, int aHeight)
		{
			SetWindowPos(*anEngine.GetHWND(), nullptr, 0, 0, aWidth, aHeight, SWP_NOMOVE | SWP_NOZORDER);
		}

		Vesk::EngineCreateParameters myParameters;
		std::optional<EngineSession> mySession;
	};

	TEST_F(EngineTest, StartsClearsToTheColourGivenInSrgbResizesShutsDownAndStartsAgain)
	{
		Vesk::Engine& engine = Start();
		// A second Start while an engine runs is refused and leaves the running instance in place.
		EXPECT_FALSE(Vesk::Engine::Start(myParameters));
		EXPECT_EQ(Vesk::Engine::GetInstance(), &engine);
		EXPECT_TRUE(Vesk::DX11::IsMainThread());

		engine.SetClearColor(CommonUtilities::Color(0.03f, 0.5f, 0.75f, 1.0f));
		Platform::Pixels picture = RunFrameAndRead(engine);
		EXPECT_EQ(picture.width, 320u);
		EXPECT_EQ(picture.height, 180u);
		// The components arrive as given, without a gamma curve: 0.03 * 255 = 7.65 becomes 8, 0.5
		// becomes 128 and 0.75 becomes 191.
		ExpectPixel(picture, 0, 0, 8, 128, 191);
		ExpectPixel(picture, 319, 179, 8, 128, 191);

		engine.SetResolution({ 400, 300 }, true);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 400, 300 }));
		engine.SetClearColor(CommonUtilities::Color(1.0f, 0.0f, 0.25f, 1.0f));
		picture = RunFrameAndRead(engine);
		EXPECT_EQ(picture.width, 400u);
		EXPECT_EQ(picture.height, 300u);
		ExpectPixel(picture, 399, 299, 255, 0, 64);
		// SetResolution changed the back buffer to 400x300, but GetResolution still gives the
		// 320x180 of the window.
		EXPECT_EQ(Vesk::DX11::GetResolution(), (Vesk::PixelSize{ 320, 180 }));

		Vesk::Engine::Shutdown();
		EXPECT_EQ(Vesk::Engine::GetInstance(), nullptr);
		// The static pointers have to be cleared as well, or code that tests them for null would
		// take the dead device for a live one.
		EXPECT_EQ(Vesk::DX11::Device, nullptr);
		EXPECT_EQ(Vesk::DX11::BackBuffer, nullptr);

		myParameters.clearColor = CommonUtilities::Color(0.0f, 1.0f, 0.0f, 1.0f);
		Vesk::Engine& again = Start();
		ExpectPixel(RunFrameAndRead(again), 10, 10, 0, 255, 0);
	}

	// A start that fails once its window exists leaves that window's quit request in the thread's
	// queue; the next start must not take it for its own.
	TEST_F(EngineTest, AStartThatFailsAfterItsWindowExistsLeavesTheNextStartRunning)
	{
		{
			const MirroredFolder data(TARNWICK_DATA_DIR);
			// With a folder in the place of this shader include it cannot be read as a file, so
			// the start fails in the graphics part, after the window has been made.
			data.ReplaceWithFolder("shaders/Include/CameraBuffer.glsl");
			// Declared after the mirrored folder and therefore destroyed before it, so the working
			// directory is let go while the folder still exists.
			const ScopedWorkingDirectory dataFolder(data.GetPath());
			testing::internal::CaptureStderr();
			EXPECT_FALSE(Vesk::Engine::Start(myParameters));
			// A failed Start leaves its instance behind, so Shutdown is needed before the engine
			// can be started again.
			Vesk::Engine::Shutdown();
			const std::string errors = testing::internal::GetCapturedStderr();
			EXPECT_NE(errors.find("The engine cannot start: the graphics engine could not be initialised"), std::string::npos) << errors;
		}
		Vesk::Engine& engine = Start();
		// A leftover quit request would make BeginFrame return false here, and RunFrame would
		// report it.
		RunFrame(engine);
		RunFrame(engine);
	}

	TEST_F(EngineTest, TheFrameBracketMovesTheDrawCallCount)
	{
		Vesk::Engine& engine = Start();
		// Stands in for five draws of a frame: BeginFrame moves the count to the last frame's
		// counter and starts again from 0.
		Vesk::DX11::ourDrawCallCount = 5;
		ASSERT_TRUE(engine.BeginFrame());
		EXPECT_EQ(Vesk::DX11::ourLastFrameDrawCallCount, 5u);
		EXPECT_EQ(Vesk::DX11::ourDrawCallCount, 0u);
		engine.EndFrame();
		bool onMainThread = true;
		// The flag begins as true, so only the other thread's answer can make it false; the join
		// comes before it is read.
		std::thread([&] { onMainThread = Vesk::DX11::IsMainThread(); }).join();
		EXPECT_FALSE(onMainThread);
	}

	TEST_F(EngineTest, AStepNeverExceedsATenthOfASecond)
	{
		Vesk::Engine& engine = Start();
		// Longer than the limit of 0.1 s, so the step comes out as exactly 0.1 however late the
		// sleep ends.
		std::this_thread::sleep_for(150ms);
		engine.Tick();
		EXPECT_FLOAT_EQ(engine.GetStepDelta(), 0.1f);
		EXPECT_FLOAT_EQ(engine.GetTotalTime(), 0.1f);
		EXPECT_FLOAT_EQ(Vesk::Time::GetUnscaledDeltaTime(), 0.1f);
		EXPECT_FLOAT_EQ(Vesk::Time::GetTotalTime(), 0.1f);

		Vesk::Time::SetMaxDeltaTime(0.05f);
		std::this_thread::sleep_for(150ms);
		engine.Tick();
		EXPECT_FLOAT_EQ(Vesk::Time::GetUnscaledDeltaTime(), 0.05f);
		// The limit set on Time shortens only its own delta to 0.05. The engine's step is still
		// 0.1, so its total goes from 0.1 to 0.2.
		EXPECT_FLOAT_EQ(engine.GetTotalTime(), 0.2f);
	}

	TEST_F(EngineTest, TheQuitMessageEndsEveryLaterFrameWithoutPumping)
	{
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		PostQuitMessage(0);
		EXPECT_FALSE(engine.BeginFrame());
		PostQuitMessage(0);
		// After the first quit message BeginFrame returns false without reading the queue, so the
		// second message is left for TakePendingMessages to find.
		EXPECT_FALSE(engine.BeginFrame());
		EXPECT_TRUE(TakePendingMessages()) << "the second quit message should still be waiting";
	}

	TEST_F(EngineTest, ClosingTheWindowEndsTheFrames)
	{
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		DestroyWindow(*engine.GetHWND());
		EXPECT_FALSE(engine.BeginFrame());
	}

	TEST_F(EngineTest, HandleResizeMeasuresTheClientArea)
	{
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		// As the window manager reports it: an eighth of the window.
		engine.SetTargetSize({ 40, 22 });
		engine.SetResolution({ 40, 22 }, false);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 40, 22 }));
		// Takes the size from the window itself and so replaces the 40x22 set just before.
		engine.HandleResize(false);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 320, 180 }));
		EXPECT_EQ(engine.GetWindowSize(), (Vesk::PixelSize{ 320, 180 }));

		ResizeWindow(engine, 256, 128);
		RunFrame(engine);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 256, 128 }));
		EXPECT_EQ(ReadBackBuffer().width, 256u);
	}

	TEST_F(EngineTest, TheLetterboxViewportReachesTheScreenAfterEveryBinding)
	{
		myParameters.useLetterboxAndPillarbox = true;
		myParameters.windowSize = { 400, 400 };
		myParameters.targetSize = { 1280, 720 };
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		// 1280x720 fitted to a width of 400 gives a height of 400 * 720 / 1280 = 225. The back
		// buffer keeps the full 400, because the bars are part of it.
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 400, 225 }));
		EXPECT_EQ(ReadBackBuffer().height, 400u);

		ASSERT_TRUE(engine.BeginFrame());
		GLfloat viewport[4] = {};
		glGetFloati_v(GL_VIEWPORT, 0, viewport);
		// Placed from the bottom left in GL terms: the bars above and below are equal.
		EXPECT_FLOAT_EQ(viewport[0], 0.0f);
		// (400 - 225) / 2 = 87.5, so the offset is not rounded to a whole pixel.
		EXPECT_FLOAT_EQ(viewport[1], 87.5f);
		EXPECT_FLOAT_EQ(viewport[2], 400.0f);
		EXPECT_FLOAT_EQ(viewport[3], 225.0f);

		// Binding the back buffer again has to set the letterbox viewport again; a full-size one
		// would stretch whatever is drawn afterwards over the bars.
		Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);
		glGetFloati_v(GL_VIEWPORT, 0, viewport);
		EXPECT_FLOAT_EQ(viewport[1], 87.5f);
		EXPECT_FLOAT_EQ(viewport[3], 225.0f);
		engine.EndFrame();
	}

	TEST_F(EngineTest, HandleResizeCanAskForLetterboxingItself)
	{
		myParameters.windowSize = { 500, 200 };
		myParameters.targetSize = { 400, 200 };
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		// Letterboxing is off in the parameters, so the picture first fills the whole 500x200
		// window.
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 500, 200 }));
		engine.HandleResize(true);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 400, 200 }));
		const D3D11_VIEWPORT* viewport = Vesk::DX11::BackBuffer->GetViewport();
		ASSERT_NE(viewport, nullptr);
		// A 2:1 picture at height 200 is 400 wide, which leaves (500 - 400) / 2 = 50 on each side.
		EXPECT_FLOAT_EQ(viewport->TopLeftX, 50.0f);
		EXPECT_FLOAT_EQ(viewport->Width, 400.0f);
	}

	TEST_F(EngineTest, AFailedResizeKeepsTheOldTargetsAndTriesAgain)
	{
		Vesk::Engine& engine = Start();
		engine.SetClearColor(CommonUtilities::Color(1.0f, 1.0f, 1.0f, 1.0f));
		RunFrame(engine);
		{
			// While someone holds the swap chain's buffer, it cannot be resized.
			Microsoft::WRL::ComPtr<ID3D11Texture2D> held;
			ASSERT_TRUE(SUCCEEDED(Vesk::DX11::SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(held.GetAddressOf()))));
			ResizeWindow(engine, 200, 100);
			// The resize is attempted and fails in this frame; the render size and both targets
			// must stay usable for the frames that follow.
			RunFrame(engine);
			EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 320, 180 }));
			ASSERT_NE(Vesk::DX11::BackBuffer, nullptr);
			ASSERT_NE(Vesk::DX11::DepthBuffer, nullptr);
			EXPECT_NE(Vesk::DX11::BackBuffer->GetView(), nullptr);
			EXPECT_NE(Vesk::DX11::DepthBuffer->GetDepthStencilView(), nullptr);
			const Platform::Pixels picture = RunFrameAndRead(engine);
			EXPECT_EQ(picture.width, 320u);
			ExpectPixel(picture, 5, 5, 255, 255, 255);
		}
		// The reference was released at the end of the block, so this frame's new attempt succeeds
		// without another size message being sent by the test.
		RunFrame(engine);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 200, 100 }));
		EXPECT_EQ(ReadBackBuffer().width, 200u);
	}

	TEST_F(EngineTest, AWindowWithoutClientAreaKeepsTheTargets)
	{
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		// Measured before the window library has had a say: no client area at all.
		ResizeWindow(engine, 0, 0);
		engine.HandleResize(false);
		// Both modes are tried, as neither may build targets from an area of 0 by 0. The frame at
		// 160x90 below shows that later resizes still work.
		engine.HandleResize(true);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 320, 180 }));
		EXPECT_NE(Vesk::DX11::BackBuffer->GetView(), nullptr);
		ResizeWindow(engine, 160, 90);
		RunFrame(engine);
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 160, 90 }));
	}

	TEST_F(EngineTest, AChangedFileIsReportedOnTheMainThreadAtTheNextBeginFrame)
	{
		Vesk::Engine& engine = Start();
		TemporaryFolder folder;
		const std::filesystem::path file = folder.Write("Sprites/changed.dds", "old");
		int calls = 0;
		std::thread::id thread;
		ASSERT_TRUE(engine.GetFileWatcher()->WatchFileChange(Vesk::NarrowToWide(file.string()), [&](const std::wstring&)
			{
				++calls;
				thread = std::this_thread::get_id();
			}));
		// Moving the stamp by whole seconds makes the change visible even where the file system
		// stores times coarsely.
		std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + 5s);

		const auto deadline = std::chrono::steady_clock::now() + 5s;
		// The watcher notices the change in its own time, so frames are run until the callback has
		// come or five seconds are over.
		while (calls == 0 && std::chrono::steady_clock::now() < deadline)
		{
			std::this_thread::sleep_for(10ms);
			RunFrame(engine);
		}
		EXPECT_EQ(calls, 1);
		EXPECT_EQ(thread, std::this_thread::get_id());
	}

	TEST_F(EngineTest, TheWindowProcedureMarksAResizeForTheEndOfTheFrame)
	{
		Vesk::Engine& engine = Start();
		RunFrame(engine);
		// The message carries 0 as its size, so the 300x150 expected below can only come from
		// measuring the window.
		Vesk::WindowHandler::WndProc(*engine.GetHWND(), WM_SIZE, SIZE_RESTORED, 0);
		ResizeWindow(engine, 300, 150);
		ASSERT_TRUE(engine.BeginFrame());
		// BeginFrame leaves the targets alone: a frame keeps one size from start to end, and
		// EndFrame applies the new one.
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 320, 180 }));
		engine.EndFrame();
		EXPECT_EQ(engine.GetRenderSize(), (Vesk::PixelSize{ 300, 150 }));
	}

	// Runs in a fresh process of its own, before anything there has started SDL's video.
	[[noreturn]] void StartWithEnvironment(const char* aName, const char* aValue)
	{
		// Set before Start, because the libraries read the variable when they are first used.
		setenv(aName, aValue, 1);
		Vesk::EngineCreateParameters parameters;
		parameters.windowStyle = 0;
		const bool started = Vesk::Engine::Start(parameters);
		// A failed Start returns false but leaves an instance, which Shutdown then has to remove.
		// Exit code 0 stands for both having happened.
		const bool failedCleanly = !started && Vesk::Engine::GetInstance() != nullptr;
		Vesk::Engine::Shutdown();
		std::exit(failedCleanly && Vesk::Engine::GetInstance() == nullptr ? 0 : 1);
	}

	TEST(EngineStartDeathTest, WithoutADisplayTheStartFailsWithAClearMessage)
	{
		// This style runs the test program anew for the child process, so nothing that earlier
		// tests started is carried into it.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(StartWithEnvironment("SDL_VIDEODRIVER", "no-such-driver"), testing::ExitedWithCode(0),
			"The engine cannot start: the window could not be created");
	}

	TEST(EngineStartDeathTest, WithoutOpenGl45TheStartFailsWithAClearMessage)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(StartWithEnvironment("MESA_GL_VERSION_OVERRIDE", "3.3"), testing::ExitedWithCode(0),
			"The engine cannot start: no graphics device");
	}
}
