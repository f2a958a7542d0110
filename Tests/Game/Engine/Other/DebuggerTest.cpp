/*
 * Exercises the Debugger singleton: its overlay levels, text columns, draw callbacks and timing
 * graph. The overlay level and the draw mode are separate switches, both off at the start: the
 * first lets Log and UpdateTimings record, the second lets Render run the callbacks. The tests
 * make their own Debugger on the stack, and its static functions reach that instance while it
 * lives.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/graphics/PerformanceGraph.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/Other/Debugger.h"

#include <string>
#include <vector>

TEST(Debugger, IsASingletonCheckedInItsOwnSource)
{
	Debugger debugger;
	EXPECT_EQ(Debugger::GetInstance(), &debugger);
	try
	{
		// The constructor is expected to throw, so FAIL is reached only if a second instance was
		// allowed.
		Debugger second;
		FAIL() << "a second Debugger was made";
	}
	catch (const AssertionFailure& failure)
	{
		EXPECT_NE(failure.GetExpression().find("ourInstance == nullptr"), std::string::npos);
		// Searching backwards from position 0 tests for a prefix: the assertion must be reported
		// from the Debugger's own source and not from this test.
		EXPECT_EQ(failure.GetFile().rfind("Source/Game/Engine/Other/Debugger", 0), 0u) << failure.GetFile();
	}
}

TEST(Debugger, OverlayLevelCyclesThroughThreeLevels)
{
	Debugger debugger;
	// Two levels show the overlay and one hides it, so the third step turns it off and the fourth
	// starts again.
	const bool expected[] = { true, true, false, true };
	EXPECT_FALSE(Debugger::IsOverlayEnabled());
	for (const bool enabled : expected)
	{
		debugger.CycleOverlayLevel();
		EXPECT_EQ(Debugger::IsOverlayEnabled(), enabled);
	}
}

TEST(Debugger, LogAppendsLinesOnlyWhileTheOverlayShows)
{
	CommonUtilities::InputHandler input(nullptr);
	Debugger debugger;
	Debugger::Log(0, "hidden");
	EXPECT_EQ(debugger.GetColumnText(0), "");

	debugger.CycleOverlayLevel();
	struct Case
	{
		int column;
		int shownIn;
	};
	// Column numbers are clamped to 0 to 2: 7 and 3 both append to column 2, after its own line,
	// and -1 goes to column 0.
	const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 7, 2 }, { 3, 2 }, { -1, 0 } };
	std::string expected[3];
	for (const Case& testCase : cases)
	{
		const std::string text = "line " + std::to_string(testCase.column);
		Debugger::Log(testCase.column, text);
		expected[testCase.shownIn] += "\n" + text;
	}
	for (int column = 0; column < 3; ++column)
	{
		EXPECT_EQ(debugger.GetColumnText(column), expected[column]) << "column " << column;
	}

	// Update starts the columns afresh, the statistics first.
	debugger.Update();
	// Memory use varies between runs, so the text around it is checked in two pieces. FPS is 0
	// because no full window of frames has gathered, and CPU is -1 because the first reading just
	// takes a baseline.
	EXPECT_EQ(debugger.GetColumnText(0).rfind("\nConfig: Retail\nFPS: 0\nMemory: ", 0), 0u) << debugger.GetColumnText(0);
	EXPECT_NE(debugger.GetColumnText(0).find(" Mb\nCPU: -1%\nDraw Calls: "), std::string::npos) << debugger.GetColumnText(0);
	for (int column = 1; column < 3; ++column)
	{
		EXPECT_EQ(debugger.GetColumnText(column), "");
	}
}

TEST(Debugger, WithoutADebuggerLoggingDoesNothing)
{
	EXPECT_FALSE(Debugger::IsOverlayEnabled());
	Debugger::Log(0, "nobody listens");
	// Unlike Log, this has to return a list that belongs to an instance, so it asserts when there
	// is none.
	EXPECT_ASSERTION(Debugger::GetDrawCallbacks(), "ourInstance != nullptr");
}

TEST(Debugger, RenderRunsTheDrawCallbacksOnlyInDrawModeWhateverTheOverlay)
{
	Debugger debugger;
	std::vector<std::string> calls;
	std::uint32_t second = 0;
	Debugger::GetDrawCallbacks().Add([&]
		{
			calls.push_back("first");
			// Unsubscribing during a run takes effect from the next run: the first Render in draw
			// mode still calls "second", the following one does not.
			Debugger::GetDrawCallbacks().Unsubscribe(second);
		});
	second = Debugger::GetDrawCallbacks().Add([&] { calls.push_back("second"); });

	debugger.Render();
	EXPECT_TRUE(calls.empty());

	debugger.ToggleDrawMode();
	debugger.Render();
	EXPECT_EQ(calls, (std::vector<std::string>{ "first", "second" }));

	calls.clear();
	debugger.Render();
	EXPECT_EQ(calls, (std::vector<std::string>{ "first" }));

	calls.clear();
	debugger.ToggleDrawMode();
	debugger.Render();
	EXPECT_TRUE(calls.empty());
}

TEST(Debugger, TimingsFeedTheGraphOnlyWhileTheOverlayShows)
{
	WindowManager windowManager;
	Debugger debugger;
	debugger.Init();
	debugger.UpdateTimings(0.25f, 0.5f);
	for (const std::vector<float>& series : debugger.GetGraph()->GetSeries())
	{
		EXPECT_TRUE(series.empty());
	}

	debugger.CycleOverlayLevel();
	debugger.UpdateTimings(0.25f, 0.5f);
	debugger.UpdateTimings(0.125f, 0.0625f);
	const std::vector<std::vector<float>>& series = debugger.GetGraph()->GetSeries();
	ASSERT_EQ(series.size(), 3u);
	// The engine's time does not advance between the two calls, so both samples hold the same
	// delta.
	const float frame = Vesk::Time::GetUnscaledDeltaTime();
	EXPECT_EQ(series[0], (std::vector<float>{ frame, frame })) << "the whole frame";
	EXPECT_EQ(series[1], (std::vector<float>{ 0.25f, 0.125f })) << "the logic frame";
	EXPECT_EQ(series[2], (std::vector<float>{ 0.5f, 0.0625f })) << "the render frame";
}
