/*
 * Maps heap calls onto the C library's allocator; the heap handle is a marker, compared but never
 * dereferenced.
 */
#include "Platform/System/Heap.h"

#include <malloc.h>

namespace
{
	const HANDLE ourProcessHeap = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
}

HANDLE GetProcessHeap()
{
	return ourProcessHeap;
}

SIZE_T HeapCompact(HANDLE aHeap, DWORD /*aFlags*/)
{
	if (aHeap != ourProcessHeap)
	{
		return 0;
	}
	malloc_trim(0);
	return mallinfo2().fordblks;
}

namespace Platform
{
	void ServeAllThreadsFromOneHeap()
	{
		mallopt(M_ARENA_MAX, 1);
	}
}
