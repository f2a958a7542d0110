#include <gtest/gtest.h>

#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "EngineFixture.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "ReferencePicture.h"

#include <numbers>
#include <vector>

namespace
{
	const Rgba Grey{ 128, 128, 128, 255 };

	// Whether a line passes within a pixel of (x, y), y counted up from the bottom as the 2D camera does.
	bool InkedNear(const Platform::Pixels& aFrame, const uint32_t anX, const uint32_t aY)
	{
		for (uint32_t y = aFrame.height - 2 - aY; y <= aFrame.height - aY; ++y)
		{
			for (uint32_t x = anX - 1; x <= anX + 1; ++x)
			{
				if (!PixelNear(aFrame, x, y, Grey, 40))
				{
					return true;
				}
			}
		}
		return false;
	}
}

class DebuggerOverlay : public EngineTest
{
protected:
	DebuggerOverlay()
	{
		myWindowSize = { 640, 360 };
		myDebugFeatures = Vesk::DebugFeature::PerformanceGraph;
	}

	// The debug-draw shapes, which the render loop draws with the next frame's screen lines.
	void DrawScreenLines()
	{
		myBuffer.Swap();
		const std::vector<LineCommand>& lines = RenderBuffer::GetLines2D();
		GetStateStack().Set2DCamera();
		Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetLineDrawer().Draw(lines.data(), static_cast<int>(lines.size()));
	}

	void LogFixedFigures()
	{
		for (const char* line : { "Config: Retail", "FPS: 60", "Memory: 204800 Kb, 200 Mb", "CPU: 12%", "Draw Calls: 42",
				 "Game Objects: 118", "Particles: 640" })
		{
			Debugger::Log(0, line);
		}
		Debugger::Log(1, "Colliders: 57");
		Debugger::Log(2, "Input: Keyboard");
	}

	// The frame's delta, the logic frame and the render frame, over a whole graph's width.
	void FeedFixedTimings()
	{
		for (int sample = 0; sample < 301; ++sample)
		{
			Vesk::Time::Update(sample < 200 ? 1.0f / 60.0f : 1.0f / 45.0f);
			const float wave = static_cast<float>(sample % 20) / 20.0f;
			myDebugger.UpdateTimings(0.004f + 0.004f * wave, 0.008f);
		}
	}

	RenderBuffer myBuffer;
	WindowManager myWindowManager;
	Debugger myDebugger;
};

TEST_F(DebuggerOverlay, ShowsColumnsTimingGraphAndDebugShapesFromFixedFigures)
{
	// The game sets its window mode as it starts; the columns hang from the window's top edge.
	myWindowManager.SetFullscreen(false);
	WindowManager::SetWindowedSize(640, 360);
	myDebugger.Init();
	myDebugger.CycleOverlayLevel();
	myDebugger.CycleOverlayLevel();
	myDebugger.ToggleDrawMode();
	Debugger::GetDrawCallbacks().Add([]
		{
			Debugger::DrawRectMinMax2D({ 40.0f, 40.0f }, { 200.0f, 120.0f }, { 1.0f, 0.2f, 0.2f, 1.0f }, true);
			Debugger::DrawCircle2D({ 300.0f, 80.0f }, 40.0f, { 0.2f, 1.0f, 0.2f, 1.0f }, 12);
			Debugger::DrawRect2D({ 420.0f, 80.0f }, { 80.0f, 40.0f }, std::numbers::pi_v<float> / 6.0f, { 0.5f, 0.5f },
				{ 0.3f, 0.5f, 1.0f, 1.0f }, false);
		});
	LogFixedFigures();
	FeedFixedTimings();

	BeginFrame();
	myDebugger.Render();
	DrawScreenLines();
	const Platform::Pixels frame = ReadFrame();

	EXPECT_TRUE(InkedNear(frame, 120, 40)) << "the rectangle's lower edge";
	EXPECT_TRUE(InkedNear(frame, 120, 80)) << "where the rectangle's diagonals cross";
	EXPECT_TRUE(InkedNear(frame, 340, 80)) << "the circle's point at angle 0";
	EXPECT_FALSE(InkedNear(frame, 300, 80)) << "the circle's centre";
	EXPECT_TRUE(MatchesReference(frame, "debugger_overlay", myOutputFolder));
}
