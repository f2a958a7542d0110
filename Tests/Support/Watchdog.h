#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Acts when what it watches is still alive after the given time. By default it ends the test
// process with a message: a deadlock then fails the test instead of hanging the run. Each test
// runs in a process of its own.
class Watchdog
{
public:
	Watchdog(std::string aWhat, std::chrono::seconds aLimit)
		: Watchdog(aLimit, [aWhat, aLimit] { EndTheProcess(aWhat, aLimit); })
	{
	}

	// Runs anExpiry on the watchdog's own thread once the limit has passed.
	Watchdog(std::chrono::seconds aLimit, std::function<void()> anExpiry)
		: myExpiry(std::move(anExpiry))
		, myThread([this, aLimit] { Watch(aLimit); })
	{
	}

	~Watchdog()
	{
		{
			std::lock_guard lock(myMutex);
			myDone = true;
		}
		myCondition.notify_all();
		myThread.join();
	}

	Watchdog(const Watchdog&) = delete;
	Watchdog& operator=(const Watchdog&) = delete;

private:
	[[noreturn]] static void EndTheProcess(const std::string& aWhat, std::chrono::seconds aLimit)
	{
		std::fprintf(stderr, "Watchdog: %s did not finish within %lld s; taken for a deadlock.\n", aWhat.c_str(),
			static_cast<long long>(aLimit.count()));
		std::fflush(stderr);
		std::_Exit(3);
	}

	void Watch(std::chrono::seconds aLimit)
	{
		std::unique_lock lock(myMutex);
		if (!myCondition.wait_for(lock, aLimit, [this] { return myDone; }))
		{
			myExpiry();
		}
	}

	std::function<void()> myExpiry;
	std::mutex myMutex;
	std::condition_variable myCondition;
	bool myDone = false;
	std::thread myThread;
};
