#pragma once

#include <stdexcept>
#include <string>

// In the test programs a failed assertion throws instead of ending the process, so a test can
// show that a check fires and which one.
class AssertionFailure : public std::logic_error
{
public:
	AssertionFailure(const std::string& anExpression, const std::string& aFile, int aLine);

	const std::string& GetExpression() const { return myExpression; }
	const std::string& GetFile() const { return myFile; }

private:
	std::string myExpression;
	std::string myFile;
};

void InstallThrowingAssertionHandler();

// Expects the statement to fail an assertion whose expression text contains the given text.
#define EXPECT_ASSERTION(statement, expressionText)                                              \
	do                                                                                            \
	{                                                                                             \
		bool assertionFired = false;                                                              \
		try                                                                                       \
		{                                                                                         \
			statement;                                                                            \
		}                                                                                         \
		catch (const AssertionFailure& failure)                                                   \
		{                                                                                         \
			assertionFired = true;                                                                \
			EXPECT_NE(failure.GetExpression().find(expressionText), std::string::npos)            \
				<< "assertion was: " << failure.GetExpression();                                  \
		}                                                                                         \
		EXPECT_TRUE(assertionFired) << "expected the assertion " << (expressionText);             \
	} while (false)
