#pragma once

#include <filesystem>

// Makes a folder the working directory for its lifetime, then returns to the previous one.
class ScopedWorkingDirectory
{
public:
	explicit ScopedWorkingDirectory(const std::filesystem::path& aFolder) : myPrevious(std::filesystem::current_path())
	{
		std::filesystem::current_path(aFolder);
	}

	~ScopedWorkingDirectory()
	{
		std::error_code ignored;
		std::filesystem::current_path(myPrevious, ignored);
	}

	ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
	ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
	std::filesystem::path myPrevious;
};
