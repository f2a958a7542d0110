#include "Game/Engine/Double Buffered Rendering/FrameLoop.h"

#include <thread>

void FrameLoop::Run(const LogicSide& aLogic, const RenderSide& aRender)
{
	std::thread logicThread(&FrameLoop::RunLogic, this, std::cref(aLogic));
	std::exception_ptr renderFailure;
	try
	{
		RunRender(aRender);
	}
	catch (...)
	{
		renderFailure = std::current_exception();
	}
	Stop();
	logicThread.join();
	if (myLogicFailure)
	{
		std::rethrow_exception(myLogicFailure);
	}
	if (renderFailure)
	{
		std::rethrow_exception(renderFailure);
	}
}

void FrameLoop::RequestQuit()
{
	myQuitRequested = true;
}

bool FrameLoop::IsRunning() const
{
	return myRunning;
}

void FrameLoop::RunLogic(const LogicSide& aLogic)
{
	try
	{
		while (WaitUntilReady(aLogic.isReady))
		{
			aLogic.update();
			// The render side must not run ahead into the buffers while this frame is still written, so
			// a quit ends the run only once both meetings of the frame are behind it.
			if (!myBarrier.Sync() || !myBarrier.Sync() || myQuitRequested)
			{
				break;
			}
		}
	}
	catch (...)
	{
		myLogicFailure = std::current_exception();
	}
	Stop();
}

void FrameLoop::RunRender(const RenderSide& aRender)
{
	while (myRunning && aRender.draw() && myBarrier.Sync())
	{
		aRender.handOver();
		if (!myBarrier.Sync())
		{
			break;
		}
		aRender.finish();
	}
}

bool FrameLoop::WaitUntilReady(const std::function<bool()>& anIsReady) const
{
	while (myRunning)
	{
		if (anIsReady())
		{
			return true;
		}
		std::this_thread::yield();
	}
	return false;
}

void FrameLoop::Stop()
{
	myRunning = false;
	myBarrier.Cancel();
}
