/*
 * Pairs a result code with its message; a new status starts as success with no text.
 */
#pragma once

#include <string>

class FbxStatus
{
public:
	enum EStatusCode
	{
		eSuccess = 0,
		eFailure,
		eInsufficientMemory,
		eInvalidParameter,
		eIndexOutOfRange,
		ePasswordError,
		eInvalidFileVersion,
		eInvalidFile
	};

	EStatusCode GetCode() const { return myCode; }
	/* The pointer holds only until SetCode or Clear rewrites the message. */
	const char* GetErrorString() const { return myMessage.c_str(); }
	void SetCode(EStatusCode aCode, const std::string& aMessage = "")
	{
		myCode = aCode;
		myMessage = aMessage;
	}
	void Clear() { SetCode(eSuccess); }

private:
	EStatusCode myCode = eSuccess;
	std::string myMessage;
};
