#pragma once

#include "Platform/Graphics/ReadBack.h"

#include <filesystem>
#include <functional>
#include <optional>

// Keeps every Nth picture of a run as numbered PNG files ("000000.png", "000001.png", ...) with no
// gaps in the numbering, so that a video encoder can read them as one sequence. Main thread, at the
// barrier's meetings, where the last drawn picture can be read back.
class PictureRecorder
{
public:
	using PictureSource = std::function<Platform::Pixels()>;

	// The picture source defaults to the swap chain's buffer.
	PictureRecorder(std::filesystem::path aFolder, int anEvery, PictureSource aSource = {});

	// TARNWICK_PLAY_PICTURES names the folder, TARNWICK_PLAY_PICTURE_EVERY the spacing (10 when not
	// set); nothing without the folder.
	static std::optional<PictureRecorder> FromEnvironment();

	// Counts the meeting and writes the picture when its turn has come; throws std::runtime_error
	// naming the file when it cannot be written.
	void AtBarrier();

	const std::filesystem::path& GetFolder() const;
	int GetWrittenCount() const;

private:
	std::filesystem::path myFolder;
	int myEvery;
	PictureSource mySource;
	int myMeetings = 0;
	int myWritten = 0;
};
