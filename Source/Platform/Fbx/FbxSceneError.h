#pragma once

#include <stdexcept>
#include <string>

namespace Platform
{
	// A file whose content cannot form a sound scene; the import reports the message.
	class FbxSceneError : public std::runtime_error
	{
	public:
		using std::runtime_error::runtime_error;
	};

	// A name from the file, cut short for messages.
	std::string QuoteFbxName(const std::string& aName);
}
