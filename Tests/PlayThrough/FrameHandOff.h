#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

// Thrown out of NextFrame once the run has ended: the route cannot go on.
class GameEnded : public std::runtime_error
{
public:
	GameEnded() : std::runtime_error("the game ended before the route did") {}
};

// Lets a route run as straight-line code on its own thread while the game runs frame by frame: at
// each meeting of the barrier the main thread hands control to the route and waits until the route
// asks for the next frame, or ends. Only one side runs at a time, so the route reads the game's state
// as safely as the barrier hook itself.
class FrameHandOff
{
public:
	explicit FrameHandOff(std::function<void()> aRoute);
	~FrameHandOff();
	FrameHandOff(const FrameHandOff&) = delete;
	FrameHandOff& operator=(const FrameHandOff&) = delete;

	// Main thread, at each meeting: the route's turn, until it asks for the next frame or ends.
	void AtBarrier();
	// Main thread, once the run is over: a route still waiting for a frame gets GameEnded.
	void End();

	// Route thread: gives the frame back; returns at the next meeting, or throws GameEnded.
	void NextFrame();
	// Route thread: runs the task on the main thread within this meeting (drawing's state lives there).
	void RunOnMainThread(std::function<void()> aTask);

	// The route has returned or thrown (its failure is kept).
	bool HasRouteEnded() const;
	// What the route threw, GameEnded included; null after a normal return.
	std::exception_ptr GetFailure() const;

private:
	enum class Turn
	{
		Main,
		Route,
	};

	void RunRoute();
	// Route thread, holding the lock: waits for its turn; throws once the game has ended.
	void WaitForTheRoutesTurn(std::unique_lock<std::mutex>& aLock);

	std::function<void()> myRoute;
	mutable std::mutex myMutex;
	std::condition_variable myTurnChanged;
	Turn myTurn = Turn::Main;
	bool myGameEnded = false;
	bool myRouteEnded = false;
	std::function<void()> myMainTask;
	std::exception_ptr myFailure;
	std::thread myThread;
};
