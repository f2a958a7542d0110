#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vesk
{
	// Watches files for changes of their last-write time. A worker thread, started by the first
	// watched file, polls every 32 ms and queues changed paths; FlushChanges, once per frame on
	// the main thread, runs the callbacks of each queued path.
	class FileWatcher
	{
	public:
		using Callback = std::function<void(const std::wstring& aPath)>;

		static constexpr std::chrono::milliseconds PollInterval{ 32 };

		// A disabled watcher watches nothing.
		explicit FileWatcher(bool anIsEnabled);
		~FileWatcher();
		FileWatcher(const FileWatcher&) = delete;
		FileWatcher& operator=(const FileWatcher&) = delete;

		// False when the watcher is disabled or the file does not exist. Watching a path again
		// adds the callback and restarts the comparison from the file's current time. A file-system
		// error other than a missing file is raised as std::filesystem::filesystem_error.
		bool WatchFileChange(std::wstring aPath, Callback aCallback);
		void FlushChanges();

		// The path with every slash and backslash replaced by '#': both spellings share callbacks.
		static std::wstring GetWatchKey(const std::wstring& aPath);
		// 100-ns units since the file-time epoch; 0 when the file does not exist.
		static uint64_t GetLastWriteTime(const std::wstring& aPath);

	private:
		void ThreadProc();
		void CheckFile(const std::wstring& aPath, uint64_t& aStoredTime);

		std::thread myThread;
		// Files may be watched from one thread while changes are flushed on another.
		std::atomic<bool> myThreadStarted = false;
		std::mutex myStartLock;
		std::vector<std::wstring> myPendingChanges;
		std::map<std::wstring, std::vector<Callback>> myCallbacks;
		std::map<std::wstring, uint64_t> myLastWriteTimes;
		std::mutex myChangeLock;
		std::mutex myTableLock;
		std::mutex myCallbackLock;
		std::mutex myStopLock;
		std::condition_variable myStopSignal;
		bool myStopWanted = false;
		const bool myIsEnabled;
	};
}
