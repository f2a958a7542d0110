#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Platform/System/Heap.h"

int main(int argc, char** argv)
{
	// The tests run on the heap the game runs on.
	Platform::ServeAllThreadsFromOneHeap();
	testing::InitGoogleTest(&argc, argv);
	InstallThrowingAssertionHandler();
	return RUN_ALL_TESTS();
}
