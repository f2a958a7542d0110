/*
 * Passes one turn back and forth between the main thread and the route's thread, with the mutex
 * guarding the shared state and one condition variable announcing each change. AtBarrier gives the
 * turn away and sleeps until it returns, with or without a task to run. NextFrame and
 * RunOnMainThread do the reverse from the route.
 */
#include "FrameHandOff.h"

#include <utility>

FrameHandOff::FrameHandOff(std::function<void()> aRoute) : myRoute(std::move(aRoute))
{
}

FrameHandOff::~FrameHandOff()
{
	End();
}

void FrameHandOff::AtBarrier()
{
	std::unique_lock lock(myMutex);
	if (myRouteEnded || myGameEnded)
	{
		return;
	}
	if (!myThread.joinable())
	{
		// Started at the first meeting, the thread cannot take its turn until the wait below
		// releases the mutex.
		myThread = std::thread([this] { RunRoute(); });
	}
	myTurn = Turn::Route;
	myTurnChanged.notify_all();
	for (;;)
	{
		myTurnChanged.wait(lock, [this] { return myTurn == Turn::Main; });
		if (!myMainTask)
		{
			return;
		}
		// Emptying the slot lets the next wake-up without a task mean that the frame is given
		// back.
		std::function<void()> task = std::exchange(myMainTask, nullptr);
		task();
		myTurn = Turn::Route;
		myTurnChanged.notify_all();
	}
}

void FrameHandOff::End()
{
	{
		std::lock_guard lock(myMutex);
		myGameEnded = true;
		myTurnChanged.notify_all();
	}
	if (myThread.joinable())
	{
		// Joined outside the lock, since the route needs the mutex to finish.
		myThread.join();
	}
}

void FrameHandOff::NextFrame()
{
	std::unique_lock lock(myMutex);
	myTurn = Turn::Main;
	myTurnChanged.notify_all();
	WaitForTheRoutesTurn(lock);
}

void FrameHandOff::RunOnMainThread(std::function<void()> aTask)
{
	std::unique_lock lock(myMutex);
	myMainTask = std::move(aTask);
	myTurn = Turn::Main;
	myTurnChanged.notify_all();
	WaitForTheRoutesTurn(lock);
}

bool FrameHandOff::HasRouteEnded() const
{
	std::lock_guard lock(myMutex);
	return myRouteEnded;
}

std::exception_ptr FrameHandOff::GetFailure() const
{
	std::lock_guard lock(myMutex);
	return myFailure;
}

void FrameHandOff::RunRoute()
{
	std::exception_ptr failure;
	try
	{
		std::unique_lock lock(myMutex);
		WaitForTheRoutesTurn(lock);
		lock.unlock();
		myRoute();
	}
	catch (...)
	{
		failure = std::current_exception();
	}
	std::lock_guard lock(myMutex);
	myFailure = failure;
	myRouteEnded = true;
	myMainTask = nullptr;
	myTurn = Turn::Main;
	myTurnChanged.notify_all();
}

void FrameHandOff::WaitForTheRoutesTurn(std::unique_lock<std::mutex>& aLock)
{
	myTurnChanged.wait(aLock, [this] { return myTurn == Turn::Route || myGameEnded; });
	if (myGameEnded)
	{
		throw GameEnded();
	}
}
