#include <gtest/gtest.h>

#include "AssertionCatcher.h"

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	InstallThrowingAssertionHandler();
	return RUN_ALL_TESTS();
}
