/*
 * Runs the console pause once on an empty pipe, where it must return without output, and once on a
 * pseudo-terminal, where it must prompt and block until a newline arrives.
 */
#include <gtest/gtest.h>

#include "Platform/System/ConsolePause.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

namespace
{
	std::string ReadAll(std::FILE* aFile)
	{
		// The pause left the position at the end of its text; C streams also need a reposition
		// between writing and reading.
		std::rewind(aFile);
		std::string text;
		for (int character = std::fgetc(aFile); character != EOF; character = std::fgetc(aFile))
		{
			text += static_cast<char>(character);
		}
		return text;
	}
}

TEST(ConsolePause, WithoutATerminalItReturnsAtOnceAndSaysNothing)
{
	int pipeEnds[2];
	ASSERT_EQ(pipe(pipeEnds), 0);
	std::FILE* output = std::tmpfile();
	ASSERT_NE(output, nullptr);

	Platform::PauseConsole(pipeEnds[0], output); // a pipe with nothing in it would block a read
	EXPECT_EQ(ReadAll(output), "");

	std::fclose(output);
	close(pipeEnds[0]);
	close(pipeEnds[1]);
}

TEST(ConsolePause, OnATerminalItAsksAndWaitsForEnter)
{
	// O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal. Its other
	// end opens after grantpt and unlockpt.
	const int controller = posix_openpt(O_RDWR | O_NOCTTY);
	ASSERT_GE(controller, 0);
	ASSERT_EQ(grantpt(controller), 0);
	ASSERT_EQ(unlockpt(controller), 0);
	const int terminal = open(ptsname(controller), O_RDWR | O_NOCTTY);
	ASSERT_GE(terminal, 0);
	std::FILE* output = std::tmpfile();
	ASSERT_NE(output, nullptr);

	auto paused = std::async(std::launch::async, [&] { Platform::PauseConsole(terminal, output); });
	EXPECT_EQ(paused.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout) << "it must wait";
	// A newline written to the controller reaches the terminal side as a typed Enter.
	ASSERT_EQ(write(controller, "\n", 1), 1);
	ASSERT_EQ(paused.wait_for(std::chrono::seconds(10)), std::future_status::ready);
	EXPECT_EQ(ReadAll(output), "Press Enter to continue...");

	std::fclose(output);
	close(terminal);
	close(controller);
}
