/*
 * Runs the recorder on made-up pictures in temporary folders, so no swap chain is needed, and
 * compares the files left behind with the expected names. The cases cover the spacing, a source
 * with nothing to give, and the two kinds of refusal.
 */
#include "PictureRecorder.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	Platform::Pixels TinyPicture()
	{
		// Two pixels side by side, four bytes each: opaque red, then opaque blue.
		return { 2, 1, { 255, 0, 0, 255, 0, 0, 255, 255 } };
	}

	std::vector<std::string> FileNames(const std::filesystem::path& aFolder)
	{
		std::vector<std::string> names;
		for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(aFolder))
		{
			names.push_back(entry.path().filename().string());
		}
		// A directory iterator promises no order, so the names are sorted before they are
		// compared.
		std::sort(names.begin(), names.end());
		return names;
	}
}

// A video encoder reads the folder as one numbered sequence: a gap in the numbers ends the video there.
TEST(PictureRecorder, KeepsEveryNthPictureNumberedWithoutGaps)
{
	struct Case
	{
		int every;
		int meetings;
		std::vector<std::string> files;
	};
	// Nine meetings at a spacing of 4 give pictures at 0, 4 and 8; five at a spacing of 5 give
	// only the one at 0.
	const Case cases[] = {
		{ 1, 3, { "000000.png", "000001.png", "000002.png" } },
		{ 4, 9, { "000000.png", "000001.png", "000002.png" } },
		{ 5, 5, { "000000.png" } },
	};
	for (const Case& testCase : cases)
	{
		const TemporaryFolder folder;
		// The "pictures" folder does not exist yet: the constructor has to create it.
		PictureRecorder recorder(folder.GetPath() / "pictures", testCase.every, TinyPicture);
		for (int meeting = 0; meeting < testCase.meetings; ++meeting)
		{
			recorder.AtBarrier();
		}
		EXPECT_EQ(FileNames(recorder.GetFolder()), testCase.files) << "every " << testCase.every;
		EXPECT_EQ(recorder.GetWrittenCount(), static_cast<int>(testCase.files.size()));
	}
}

TEST(PictureRecorder, AFrameWithNothingToReadLeavesNoGap)
{
	const TemporaryFolder folder;
	int meeting = 0;
	// The second of three calls returns an empty picture, so the third meeting's picture must
	// become 000001.
	PictureRecorder recorder(folder.GetPath(), 1, [&meeting] { return meeting++ == 1 ? Platform::Pixels{} : TinyPicture(); });
	for (int count = 0; count < 3; ++count)
	{
		recorder.AtBarrier();
	}
	EXPECT_EQ(FileNames(folder.GetPath()), (std::vector<std::string>{ "000000.png", "000001.png" }));
}

TEST(PictureRecorder, RefusesASpacingBelowOneAndNamesAFileItCannotWrite)
{
	const TemporaryFolder folder;
	EXPECT_THROW(PictureRecorder(folder.GetPath(), 0, TinyPicture), std::invalid_argument);

	// The constructor creates "gone" as a folder; putting a file in its place afterwards makes the
	// write fail in AtBarrier and not the construction.
	PictureRecorder recorder(folder.GetPath() / "gone", 1, TinyPicture);
	std::filesystem::remove(folder.GetPath() / "gone");
	folder.Write("gone", "a file where the folder was");
	try
	{
		recorder.AtBarrier();
		ADD_FAILURE() << "the picture was reported written";
	}
	catch (const std::runtime_error& error)
	{
		EXPECT_NE(std::string(error.what()).find("000000.png"), std::string::npos) << error.what();
	}
}
