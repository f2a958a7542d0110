/*
 * Waits for Enter by reading the descriptor byte by byte, and only when it is a terminal.
 */
#include "Platform/System/ConsolePause.h"

#include <unistd.h>

#include <cerrno>

namespace Platform
{
	void PauseConsole()
	{
		PauseConsole(STDIN_FILENO, stdout);
	}

	void PauseConsole(int anInput, std::FILE* anOutput)
	{
		if (isatty(anInput) == 0)
		{
			return;
		}
		std::fputs("Press Enter to continue...", anOutput);
		std::fflush(anOutput);
		char character = '\0';
		for (;;)
		{
			const ssize_t count = read(anInput, &character, 1);
			// An interrupted read is retried; end of input or another error ends the wait.
			if ((count < 0 && errno != EINTR) || count == 0 || (count == 1 && character == '\n'))
			{
				return;
			}
		}
	}
}
