#pragma once

#include <cstdio>

namespace Platform
{
	// The console's "pause": when standard input is a terminal, prints "Press Enter to continue..."
	// and waits for a line; otherwise (no console, input redirected) returns at once.
	void PauseConsole();

	// The same with the given input descriptor and output stream.
	void PauseConsole(int anInput, std::FILE* anOutput);
}
