#pragma once

#include "Game/Engine/Double Buffered Rendering/FrameBarrier.h"

#include <atomic>
#include <exception>
#include <functional>

// The lock-step protocol of the logic thread and the render loop. The logic side updates frame N
// while the render side draws frame N-1; they meet twice per frame, and between the two meetings
// only the render side runs, which is when everything that crosses between them is handed over.
// The run ends when the render side reports the window closed, or when a quit was requested, which
// takes effect only after the logic side's current frame has met the render side twice.
class FrameLoop
{
public:
	struct LogicSide
	{
		// Polled before every frame; the frame waits until it answers true or the run ends.
		std::function<bool()> isReady;
		std::function<void()> update;
	};

	struct RenderSide
	{
		// One frame's drawing; false ends the run (the window was closed).
		std::function<bool()> draw;
		// Between the two meetings, while the logic side waits.
		std::function<void()> handOver;
		// After the second meeting, while the logic side may already run its next frame.
		std::function<void()> finish;
	};

	FrameLoop() = default;
	FrameLoop(const FrameLoop&) = delete;
	FrameLoop& operator=(const FrameLoop&) = delete;

	// Runs the logic side on a thread of its own and the render side on the calling thread until the
	// run ends, then joins the logic thread. An exception from either side ends the run and is
	// rethrown here once both sides have stopped, the logic side's first.
	void Run(const LogicSide& aLogic, const RenderSide& aRender);
	// Any thread.
	void RequestQuit();
	bool IsRunning() const;

private:
	void RunLogic(const LogicSide& aLogic);
	void RunRender(const RenderSide& aRender);
	bool WaitUntilReady(const std::function<bool()>& anIsReady) const;
	void Stop();

	FrameBarrier myBarrier{ 2 };
	std::atomic<bool> myQuitRequested = false;
	std::exception_ptr myLogicFailure;
	std::atomic<bool> myRunning = true;
};
