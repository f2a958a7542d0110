/*
 * Prints a failed check to standard error, then passes it to a replaceable handler held in an
 * atomic pointer, so any thread may swap it.
 */
#include "Platform/System/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Platform
{
	namespace
	{
		[[noreturn]] void Abort(const char*, const char*, int)
		{
			std::abort();
		}

		std::atomic<AssertionHandler> ourHandler = &Abort;
	}

	void ReportAssertionFailure(const char* aExpression, const char* aFile, int aLine)
	{
		std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", aExpression, aFile, aLine);
		std::fflush(stderr);
		ourHandler.load()(aExpression, aFile, aLine);
		// Reached only if a handler returns, which keeps the [[noreturn]] promise.
		std::abort();
	}

	AssertionHandler SetAssertionHandler(AssertionHandler aHandler)
	{
		return ourHandler.exchange(aHandler != nullptr ? aHandler : &Abort);
	}
}
