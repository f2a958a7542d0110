/*
 * Turns a failed platform assertion into an exception, once the throwing handler is installed.
 */
#include "AssertionCatcher.h"

#include "Platform/System/Assert.h"

AssertionFailure::AssertionFailure(const std::string& anExpression, const std::string& aFile, int aLine)
	: std::logic_error("Assertion failed: " + anExpression + ", file " + aFile + ", line " + std::to_string(aLine))
	, myExpression(anExpression)
	, myFile(aFile)
{
}

namespace
{
	[[noreturn]] void Throw(const char* anExpression, const char* aFile, int aLine)
	{
		// The exception keeps its own string copies of the expression and file.
		throw AssertionFailure(anExpression, aFile, aLine);
	}
}

void InstallThrowingAssertionHandler()
{
	Platform::SetAssertionHandler(&Throw);
}
