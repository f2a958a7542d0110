#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends the test process with a message when it is still alive after the given time: a deadlock
// then fails the test instead of hanging the run. Each test runs in a process of its own.
class Watchdog
{
public:
	Watchdog(std::string aWhat, std::chrono::seconds aLimit)
		: myWhat(std::move(aWhat))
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
	void Watch(std::chrono::seconds aLimit)
	{
		std::unique_lock lock(myMutex);
		if (!myCondition.wait_for(lock, aLimit, [this] { return myDone; }))
		{
			std::fprintf(stderr, "Watchdog: %s did not finish within %lld s; taken for a deadlock.\n", myWhat.c_str(),
				static_cast<long long>(aLimit.count()));
			std::fflush(stderr);
			std::_Exit(3);
		}
	}

	std::string myWhat;
	std::mutex myMutex;
	std::condition_variable myCondition;
	bool myDone = false;
	std::thread myThread;
};
