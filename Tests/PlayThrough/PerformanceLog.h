#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

// A row of figures for every meeting at the barrier of a run, written to a CSV file for
// Tools/perf.sh: the wall time since the previous meeting, the logic frame's own time, where the
// game is, the enemies alive, the triangles the next frame draws and the resident memory. Read while
// the logic thread waits, so it sees one settled frame.
class PerformanceLog
{
public:
	// Throws std::runtime_error naming the file when it cannot be written.
	explicit PerformanceLog(const std::filesystem::path& aCsvPath);

	// The log asked for by the environment setting TARNWICK_PLAY_PERF (a CSV path), if any.
	static std::optional<PerformanceLog> FromEnvironment();

	// At each meeting, before the route acts.
	void AtBarrier();

private:
	std::ofstream myFile;
	std::chrono::steady_clock::time_point myStart;
	std::chrono::steady_clock::time_point myLastMeeting;
	long myMeeting = 0;
};
