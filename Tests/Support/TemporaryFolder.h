#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder
{
public:
	TemporaryFolder()
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
		if (mkdtemp(pattern.data()) == nullptr)
		{
			throw std::runtime_error("cannot create a temporary folder");
		}
		myPath = pattern;
	}

	~TemporaryFolder()
	{
		std::error_code ignored;
		std::filesystem::remove_all(myPath, ignored);
	}

	TemporaryFolder(const TemporaryFolder&) = delete;
	TemporaryFolder& operator=(const TemporaryFolder&) = delete;

	const std::filesystem::path& GetPath() const { return myPath; }

	// Writes a file below the folder, creating the folders on the way.
	std::filesystem::path Write(const std::string& aRelativePath, const std::string& aContent) const
	{
		const std::filesystem::path path = myPath / aRelativePath;
		std::filesystem::create_directories(path.parent_path());
		std::ofstream(path, std::ios::binary) << aContent;
		return path;
	}

	std::filesystem::path MakeFolder(const std::string& aRelativePath) const
	{
		const std::filesystem::path path = myPath / aRelativePath;
		std::filesystem::create_directories(path);
		return path;
	}

private:
	std::filesystem::path myPath;
};
