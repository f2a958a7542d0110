#pragma once

#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

// A temporary copy of a folder made of links to the original's files, so that a test can replace
// or remove single files without copying or touching the rest.
class MirroredFolder
{
public:
	explicit MirroredFolder(const std::filesystem::path& anOriginal)
	{
		for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(anOriginal))
		{
			const std::filesystem::path mirrored = myFolder.GetPath() / std::filesystem::relative(entry.path(), anOriginal);
			if (entry.is_directory())
			{
				std::filesystem::create_directories(mirrored);
			}
			else
			{
				std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), mirrored);
			}
		}
	}

	const std::filesystem::path& GetPath() const { return myFolder.GetPath(); }

	void Replace(const std::string& aRelativePath, const std::string& aContent) const
	{
		Remove(aRelativePath);
		myFolder.Write(aRelativePath, aContent);
	}

	void ReplaceWithFolder(const std::string& aRelativePath) const
	{
		Remove(aRelativePath);
		myFolder.MakeFolder(aRelativePath);
	}

	void Remove(const std::string& aRelativePath) const
	{
		std::filesystem::remove(myFolder.GetPath() / aRelativePath);
	}

private:
	TemporaryFolder myFolder;
};
