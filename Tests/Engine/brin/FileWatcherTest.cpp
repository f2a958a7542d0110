/*
 * Checks a file watcher that polls time stamps on a worker thread and hands changes over on the
 * thread that calls FlushChanges. A test registers a file, shifts its time stamp, and flushes
 * until the callback has recorded the path. Callbacks run only inside a flush, so the recording
 * vectors need no lock. Where nothing should arrive, the test first waits for several polls, as an
 * early flush would find nothing either way.
 */
#include <gtest/gtest.h>

#include "Engine/brin/FileWatcher.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Watched files in a folder of their own; the callbacks record the paths they were given and
// the thread they ran on.
class FileWatcherTest : public testing::Test
{
protected:
	std::wstring MakeFile(const std::string& aName)
	{
		return Vesk::NarrowToWide(myFolder.Write(aName, "content").string());
	}

	static std::filesystem::path ToPath(const std::wstring& aPath) { return Vesk::WideToNarrow(aPath); }

	// Shifts the stored stamp and leaves the content alone, so a test does not depend on how
	// finely the file system records times. A negative offset makes the file look older.
	static void ShiftTime(const std::wstring& aPath, std::chrono::seconds anOffset)
	{
		const std::filesystem::path path = ToPath(aPath);
		std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + anOffset);
	}

	Vesk::FileWatcher::Callback Record()
	{
		return [this](const std::wstring& aPath)
		{
			myDelivered.push_back(aPath);
			myThreads.push_back(std::this_thread::get_id());
		};
	}

	// Flushes until aCount deliveries arrived or a generous deadline passed.
	void FlushUntil(std::size_t aCount)
	{
		const auto deadline = std::chrono::steady_clock::now() + 5s;
		while (myDelivered.size() < aCount && std::chrono::steady_clock::now() < deadline)
		{
			std::this_thread::sleep_for(5ms);
			myWatcher.FlushChanges();
		}
	}

	// Several polling passes, so that anything the worker would queue is queued.
	void WaitForPolls() { std::this_thread::sleep_for(Vesk::FileWatcher::PollInterval * 4); }

	TemporaryFolder myFolder;
	std::vector<std::wstring> myDelivered;
	std::vector<std::thread::id> myThreads;
	// Declared last and so destroyed first, before the vectors its callbacks write to and the
	// folder it watches.
	Vesk::FileWatcher myWatcher{ true };
};

TEST_F(FileWatcherTest, AChangedFileIsDeliveredOnTheFlushingThread)
{
	const std::wstring path = MakeFile("texture.dds");
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	// Registering alone must not count as a change, even after several polls.
	WaitForPolls();
	myWatcher.FlushChanges();
	EXPECT_TRUE(myDelivered.empty());

	ShiftTime(path, 10s);
	FlushUntil(1);
	ASSERT_EQ(myDelivered, std::vector<std::wstring>{ path });
	EXPECT_EQ(myThreads[0], std::this_thread::get_id());
}

TEST_F(FileWatcherTest, AFileRestoredWithAnOlderTimeStampIsDelivered)
{
	const std::wstring path = MakeFile("restored.dds");
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	// A check for newer stamps alone would miss this; a stamp that differs in either direction
	// counts as a change.
	ShiftTime(path, -3600s);
	FlushUntil(1);
	EXPECT_EQ(myDelivered, std::vector<std::wstring>{ path });
}

TEST_F(FileWatcherTest, ChangesBetweenTwoFlushesAreDeliveredOnce)
{
	const std::wstring path = MakeFile("twice.dds");
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	ShiftTime(path, 10s);
	// The wait lets the worker notice the first change before the second is made, so the same path
	// is found twice but queued once.
	WaitForPolls();
	ShiftTime(path, 10s);
	WaitForPolls();
	myWatcher.FlushChanges();
	EXPECT_EQ(myDelivered.size(), 1u);
	WaitForPolls();
	// The first flush emptied the queue, so the count stays at 1.
	myWatcher.FlushChanges();
	EXPECT_EQ(myDelivered.size(), 1u);
}

TEST_F(FileWatcherTest, EveryCallbackOfAPathRunsAndBothSpellingsShareThem)
{
	const std::wstring path = MakeFile("folder/shared.dds");
	std::wstring backslashed = path;
	std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
	int other = 0;
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	ASSERT_TRUE(myWatcher.WatchFileChange(path, [&](const std::wstring&) { ++other; }));
	EXPECT_EQ(Vesk::FileWatcher::GetWatchKey(backslashed), Vesk::FileWatcher::GetWatchKey(path));

	ShiftTime(path, 10s);
	FlushUntil(1);
	// Both callbacks run in the same flush, so waiting for the recorded one is enough to check the
	// other.
	EXPECT_EQ(myDelivered.size(), 1u);
	EXPECT_EQ(other, 1);
}

TEST_F(FileWatcherTest, MissingFilesAndADisabledWatcherWatchNothing)
{
	const std::wstring missing = Vesk::NarrowToWide((myFolder.GetPath() / "missing.dds").string());
	EXPECT_FALSE(myWatcher.WatchFileChange(missing, Record()));
	// The refused registration left no watch behind, so creating the file afterwards goes
	// unreported.
	myFolder.Write("missing.dds", "created later");
	WaitForPolls();
	myWatcher.FlushChanges();
	EXPECT_TRUE(myDelivered.empty());

	Vesk::FileWatcher disabled(false);
	const std::wstring path = MakeFile("present.dds");
	EXPECT_FALSE(disabled.WatchFileChange(path, Record()));
	ShiftTime(path, 10s);
	disabled.FlushChanges();
	EXPECT_TRUE(myDelivered.empty());
}

TEST_F(FileWatcherTest, AVanishedFileIsDeliveredWhenItComesBack)
{
	const std::wstring path = MakeFile("replaced.dds");
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	std::filesystem::remove(ToPath(path));
	WaitForPolls();
	myWatcher.FlushChanges();
	// The disappearance itself is not delivered, as there is no file to load again yet.
	EXPECT_TRUE(myDelivered.empty());

	MakeFile("replaced.dds");
	// The new file could get nearly the same stamp as the old one; the shift makes the two differ
	// clearly.
	ShiftTime(path, 10s);
	FlushUntil(1);
	EXPECT_EQ(myDelivered, std::vector<std::wstring>{ path });
}

TEST_F(FileWatcherTest, AFileSystemErrorInThePollIsReportedAndTheWatchGoesOn)
{
	const std::wstring path = MakeFile("looped.dds");
	ASSERT_TRUE(myWatcher.WatchFileChange(path, Record()));
	testing::internal::CaptureStderr();
	std::filesystem::remove(ToPath(path));
	// Following such a link fails with an error other than a missing file, so the poll meets a
	// real error and not just an absent file.
	std::filesystem::create_symlink(ToPath(path).filename(), ToPath(path)); // a link to itself
	WaitForPolls();
	// Removes the link itself. It has to go before MakeFile, which could not write through a link
	// that leads back to itself.
	std::filesystem::remove(ToPath(path));
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("File watcher:"), std::string::npos) << errors;

	MakeFile("looped.dds");
	ShiftTime(path, 10s);
	FlushUntil(1);
	EXPECT_EQ(myDelivered, std::vector<std::wstring>{ path });
}

TEST_F(FileWatcherTest, ACallbackMayWatchFurtherFiles)
{
	const std::wstring first = MakeFile("first.dds");
	const std::wstring second = MakeFile("second.dds");
	bool registered = false;
	// The callback registers a file from within FlushChanges, which would deadlock if the watcher
	// held an ordinary lock while running callbacks.
	ASSERT_TRUE(myWatcher.WatchFileChange(first, [&](const std::wstring&) { registered = myWatcher.WatchFileChange(second, Record()); }));
	ShiftTime(first, 10s);
	const auto deadline = std::chrono::steady_clock::now() + 5s;
	// This callback does not add to myDelivered, so FlushUntil could not tell when it has run.
	while (!registered && std::chrono::steady_clock::now() < deadline)
	{
		std::this_thread::sleep_for(5ms);
		myWatcher.FlushChanges();
	}
	ASSERT_TRUE(registered);

	ShiftTime(second, 10s);
	FlushUntil(1);
	EXPECT_EQ(myDelivered, std::vector<std::wstring>{ second });
}
