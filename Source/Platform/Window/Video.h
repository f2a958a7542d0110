#pragma once

namespace Platform
{
	// True on the thread whose InitVideo started SDL's video: the only thread that may pump its events.
	bool IsVideoThread();
}
