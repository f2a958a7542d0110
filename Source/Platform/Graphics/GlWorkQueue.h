#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform
{
	// OpenGL work asked for on any thread, run in order on the render thread, which alone holds the
	// GL context. Device objects post their GL creation here and the context runs it before any use.
	class GlWorkQueue
	{
	public:
		void Post(std::function<void()> aWork);
		// Render thread only, with the GL context current. Work posted while it runs runs too.
		void RunPending();

	private:
		std::mutex myMutex;
		std::vector<std::function<void()>> myWork;
		std::atomic<bool> myHasWork = false;
	};
}
