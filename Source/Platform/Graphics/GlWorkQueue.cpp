/*
 * Passes closures to the render thread through a locked vector, with an atomic flag that lets an
 * idle check skip the lock.
 */
#include "Platform/Graphics/GlWorkQueue.h"

namespace Platform
{
	void GlWorkQueue::Post(std::function<void()> aWork)
	{
		std::lock_guard lock(myMutex);
		myWork.push_back(std::move(aWork));
		myHasWork.store(true, std::memory_order_release);
	}

	void GlWorkQueue::RunPending()
	{
		while (myHasWork.load(std::memory_order_acquire))
		{
			std::vector<std::function<void()>> work;
			{
				std::lock_guard lock(myMutex);
				work.swap(myWork);
				myHasWork.store(false, std::memory_order_relaxed);
			}
			// Runs unlocked, so an item may call Post itself.
			for (std::function<void()>& item : work)
			{
				item();
			}
		}
	}
}
