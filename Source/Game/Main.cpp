/*
 * Runs the heap setup first, then returns the game's result.
 */
#include "Game/GameMain.h"
#include "Platform/System/Heap.h"

int main()
{
	Platform::ServeAllThreadsFromOneHeap();
	return GameMain();
}
