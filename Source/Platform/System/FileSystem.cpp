/*
 * Resolves a path against the disk, ignoring case where needed. FindFile tries the path as given,
 * then splits it into elements and passes them to a recursive search, which asks each directory
 * for candidate spellings and backtracks when one leads nowhere. Disk lookups take an error code,
 * so a failed lookup counts as no match instead of throwing.
 */
#include "Platform/System/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace Platform
{
	namespace
	{
		namespace fs = std::filesystem;

		bool Exists(const fs::path& aPath)
		{
			std::error_code error;
			return fs::exists(aPath, error);
		}

		bool IsDirectory(const fs::path& aPath)
		{
			std::error_code error;
			return fs::is_directory(aPath, error);
		}

		bool IsSeparator(const char aCharacter)
		{
			return aCharacter == '/' || aCharacter == '\\';
		}

		bool EqualsIgnoringCase(const std::string_view aLeft, const std::string_view aRight)
		{
			// Taking unsigned char keeps bytes above 127 from reaching tolower as negative values,
			// for which its behaviour is undefined.
			return std::ranges::equal(aLeft, aRight, [](const unsigned char aLeftCharacter, const unsigned char aRightCharacter)
				{
					return std::tolower(aLeftCharacter) == std::tolower(aRightCharacter);
				});
		}

		// Repeated and trailing separators add no empty elements: "Data//Maps/" gives "Data" and
		// "Maps".
		std::vector<std::string> SplitElements(const std::string& aPath)
		{
			std::vector<std::string> elements;
			std::string element;
			for (const char character : aPath)
			{
				if (!IsSeparator(character))
				{
					element += character;
				}
				else if (!element.empty())
				{
					elements.push_back(std::move(element));
					// A moved-from string has unspecified contents, so it is emptied before the
					// next element is built.
					element.clear();
				}
			}
			if (!element.empty())
			{
				elements.push_back(std::move(element));
			}
			return elements;
		}

		// The spellings of anElement found in aDirectory: the exact one first, then the others in name order.
		std::vector<std::string> SpellingsIn(const fs::path& aDirectory, const std::string& anElement)
		{
			std::vector<std::string> spellings;
			if (Exists(aDirectory / anElement))
			{
				spellings.push_back(anElement);
			}
			// Directory iteration does not report these two names, so a listing could add nothing.
			if (anElement == "." || anElement == "..")
			{
				return spellings;
			}

			std::vector<std::string> others;
			std::error_code error;
			// An empty directory path is the start of a relative search; it must be listed as ".",
			// since an empty path cannot be opened.
			for (fs::directory_iterator entry(aDirectory.empty() ? fs::path(".") : aDirectory, error), end;
				!error && entry != end; entry.increment(error))
			{
				std::string name = entry->path().filename().string();
				if (name != anElement && EqualsIgnoringCase(name, anElement))
				{
					others.push_back(std::move(name));
				}
			}
			// Directory order is unspecified; sorting makes the choice among several spellings
			// repeatable.
			std::ranges::sort(others);
			spellings.insert(spellings.end(), others.begin(), others.end());
			return spellings;
		}

		// Depth first, so a folder that matches by case but lacks the rest of the path does not hide
		// another spelling of it that has it.
		std::optional<fs::path> Search(const fs::path& aBase, const std::vector<std::string>& someElements, const size_t anIndex)
		{
			if (anIndex == someElements.size())
			{
				return aBase;
			}
			const bool isLast = anIndex + 1 == someElements.size();
			for (const std::string& spelling : SpellingsIn(aBase, someElements[anIndex]))
			{
				const fs::path next = aBase / spelling;
				// An element in the middle must be a directory to be searched further; the last
				// may be a file or a directory.
				if (!isLast && !IsDirectory(next))
				{
					continue;
				}
				if (std::optional<fs::path> found = Search(next, someElements, anIndex + 1))
				{
					return found;
				}
			}
			return std::nullopt;
		}
	}

	std::optional<std::string> FindFile(const std::string& aPath)
	{
		if (aPath.empty())
		{
			return std::nullopt;
		}
		if (Exists(aPath))
		{
			return aPath;
		}

		const std::vector<std::string> elements = SplitElements(aPath);
		if (elements.empty())
		{
			return std::nullopt;
		}
		const fs::path root = IsSeparator(aPath.front()) ? fs::path("/") : fs::path();
		if (const std::optional<fs::path> found = Search(root, elements, 0))
		{
			return found->string();
		}
		return std::nullopt;
	}
}
