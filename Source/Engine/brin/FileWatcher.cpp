#include "Engine/brin/FileWatcher.h"

#include "Engine/brin/settings/AssetPaths.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <system_error>

namespace Vesk
{
	namespace
	{
		// Seconds from the file-time epoch (1601) to the Unix epoch (1970), in 100-ns units.
		constexpr uint64_t UnixEpochInFileTime = 116'444'736'000'000'000ull;

		std::filesystem::path ToPath(const std::wstring& aPath)
		{
			return std::filesystem::path(WideToNarrow(aPath));
		}

		bool IsMissing(const std::error_code& anError)
		{
			return anError == std::errc::no_such_file_or_directory || anError == std::errc::not_a_directory;
		}

		// 0 when the file does not exist; a file-system error other than that is raised.
		uint64_t ReadLastWriteTime(const std::wstring& aPath)
		{
			std::error_code error;
			const auto written = std::filesystem::last_write_time(ToPath(aPath), error);
			if (error)
			{
				if (IsMissing(error))
				{
					return 0;
				}
				throw std::filesystem::filesystem_error("last_write_time", ToPath(aPath), error);
			}
			const auto sinceUnixEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
			const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceUnixEpoch);
			return UnixEpochInFileTime + static_cast<uint64_t>(ticks.count());
		}
	}

	FileWatcher::FileWatcher(bool anIsEnabled)
		: myIsEnabled(anIsEnabled)
	{
	}

	FileWatcher::~FileWatcher()
	{
		{
			std::lock_guard lock(myStopLock);
			myStopWanted = true;
		}
		myStopSignal.notify_all();
		if (myThread.joinable())
		{
			myThread.join();
		}
	}

	bool FileWatcher::WatchFileChange(std::wstring aPath, Callback aCallback)
	{
		if (!myIsEnabled || !std::filesystem::exists(ToPath(aPath)))
		{
			return false;
		}
		{
			std::lock_guard lock(myCallbackLock);
			myCallbacks[GetWatchKey(aPath)].push_back(std::move(aCallback));
		}
		const uint64_t time = ReadLastWriteTime(aPath);
		{
			std::lock_guard lock(myTableLock);
			myLastWriteTimes.insert_or_assign(std::move(aPath), time);
		}
		std::lock_guard lock(myStartLock);
		if (!myThreadStarted)
		{
			myThread = std::thread(&FileWatcher::ThreadProc, this);
			myThreadStarted = true;
		}
		return true;
	}

	void FileWatcher::FlushChanges()
	{
		if (!myIsEnabled || !myThreadStarted)
		{
			return;
		}
		// Each path leaves the queue before its callbacks run: a callback that throws loses only the
		// paths behind it, and a callback may watch further files.
		std::vector<std::wstring> changes;
		{
			std::lock_guard lock(myChangeLock);
			std::swap(myPendingChanges, changes);
		}
		for (const std::wstring& path : changes)
		{
			std::vector<Callback> callbacks;
			{
				std::lock_guard lock(myCallbackLock);
				callbacks = myCallbacks[GetWatchKey(path)];
			}
			for (const Callback& callback : callbacks)
			{
				if (callback)
				{
					callback(path);
				}
			}
		}
	}

	std::wstring FileWatcher::GetWatchKey(const std::wstring& aPath)
	{
		std::wstring key = aPath;
		std::replace(key.begin(), key.end(), L'\\', L'#');
		std::replace(key.begin(), key.end(), L'/', L'#');
		return key;
	}

	uint64_t FileWatcher::GetLastWriteTime(const std::wstring& aPath)
	{
		return ReadLastWriteTime(aPath);
	}

	void FileWatcher::ThreadProc()
	{
		std::unique_lock stopLock(myStopLock);
		while (!myStopWanted)
		{
			stopLock.unlock();
			{
				std::lock_guard changeLock(myChangeLock);
				std::lock_guard tableLock(myTableLock);
				for (auto& [path, storedTime] : myLastWriteTimes)
				{
					CheckFile(path, storedTime);
				}
			}
			stopLock.lock();
			myStopSignal.wait_for(stopLock, PollInterval, [this] { return myStopWanted; });
		}
	}

	void FileWatcher::CheckFile(const std::wstring& aPath, uint64_t& aStoredTime)
	{
		uint64_t time = 0;
		try
		{
			time = ReadLastWriteTime(aPath);
		}
		catch (const std::exception& anError)
		{
			// Skipped for this pass; the next pass tries again.
			std::cerr << "File watcher: " << anError.what() << '\n';
			return;
		}
		// A vanished file is not a change: it is reported once it is back. A file put back with an
		// older time stamp is a change as much as a newer one.
		if (time == 0 || time == aStoredTime)
		{
			return;
		}
		aStoredTime = time;
		if (std::find(myPendingChanges.begin(), myPendingChanges.end(), aPath) == myPendingChanges.end())
		{
			myPendingChanges.push_back(aPath);
		}
	}
}
