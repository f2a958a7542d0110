/*
 * Checks CU_ASSERT both ways: a failing check caught as an AssertionFailure, and the default
 * handler ending the process.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Platform/System/Assert.h"

TEST(Assert, PassingCheckDoesNothingAndFailingCheckReportsExpressionAndFile)
{
	int value = 3;
	CU_ASSERT(value == 3 && "never fires");

	try
	{
		CU_ASSERT(value == 4 && "Value must be four");
		FAIL() << "the assertion did not fire";
	}
	catch (const AssertionFailure& failure)
	{
		EXPECT_EQ(failure.GetExpression(), "value == 4 && \"Value must be four\"");
		EXPECT_EQ(failure.GetFile(), "Tests/Platform/System/AssertTest.cpp");
	}
}

TEST(AssertDeathTest, DefaultHandlerEndsTheProgramWithTheReport)
{
	// The threadsafe style runs the test again in a fresh process, so resetting the handler there
	// leaves this one's handler in place.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
		{
			Platform::SetAssertionHandler(nullptr);
			CU_ASSERT(1 + 1 == 3);
		},
		"Assertion failed: 1 \\+ 1 == 3, file Tests/Platform/System/AssertTest.cpp, line [0-9]+");
}
