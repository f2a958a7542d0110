#pragma once

#include "Platform/System/WinDef.h"

// The process heap in the shape of the Windows heap calls. The C library's allocator serves the whole
// process; its handle stands for all of it.

HANDLE GetProcessHeap();

// Hands the free pages the allocator still holds back to the system: without it, memory freed between
// live blocks stays resident at the heap's highest mark. Returns the free bytes the allocator keeps
// afterwards (Windows gives the largest free block; Linux tells only the sum), 0 for any other heap.
SIZE_T HeapCompact(HANDLE aHeap, DWORD aFlags);

namespace Platform
{
	// Serves every thread from the one heap, as the process heap is one. The C library otherwise gives
	// threads heaps of their own, and each keeps the pages its threads freed where no other thread
	// reuses them: some 20 MB of the game's resident memory. Call first in main, before any thread.
	void ServeAllThreadsFromOneHeap();
}
