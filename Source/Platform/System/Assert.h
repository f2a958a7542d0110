#pragma once

// Assertions stay active in every build: a failed check reports the expression, file and line,
// then ends the program. Write the message into the expression, as in
// CU_ASSERT(aIndex < mySize && "Index out of range").

namespace Platform
{
	using AssertionHandler = void (*)(const char* aExpression, const char* aFile, int aLine);

	[[noreturn]] void ReportAssertionFailure(const char* aExpression, const char* aFile, int aLine);

	// Replaces what a failed assertion does after its report; returns the previous handler.
	// A handler must not return: it ends the program or throws.
	AssertionHandler SetAssertionHandler(AssertionHandler aHandler);
}

#define CU_ASSERT(expression) \
	(static_cast<bool>(expression) ? void(0) : ::Platform::ReportAssertionFailure(#expression, __FILE__, __LINE__))
