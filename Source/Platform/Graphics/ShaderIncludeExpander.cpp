/*
 * Expands a shader file and its includes, depth first, into one string. Expand resets the state
 * and starts AppendFile on the top file; AppendFile copies lines and hands each include to
 * AppendInclude, which checks it and calls AppendFile again. The stack of open files serves both
 * the depth limit and the cycle check, while the list of source numbers outlasts each file. A
 * failure is reported at its cause and returned as false up the whole chain.
 */
#include "Platform/Graphics/ShaderIncludeExpander.h"

#include "Platform/Graphics/ShaderReports.h"
#include "Platform/Graphics/ShaderSourceFiles.h"
#include "Platform/System/FileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace Platform
{
	namespace
	{
		std::string_view TrimmedLine(std::string_view aLine)
		{
			const std::size_t first = aLine.find_first_not_of(" \t");
			if (first == std::string_view::npos)
			{
				return {};
			}
			return aLine.substr(first, aLine.find_last_not_of(" \t\r\n") + 1 - first);
		}

		// The directive's words after the '#' of a preprocessor line, or nothing for other lines.
		std::optional<std::string_view> DirectiveOf(std::string_view aLine, std::string_view aName)
		{
			std::string_view text = TrimmedLine(aLine);
			if (!text.starts_with('#'))
			{
				return std::nullopt;
			}
			text = TrimmedLine(text.substr(1));
			// The character after the name must be a blank or the end, so "#included" does not
			// count as "include".
			if (!text.starts_with(aName) || (text.size() > aName.size() && text[aName.size()] != ' ' && text[aName.size()] != '\t'))
			{
				return std::nullopt;
			}
			return TrimmedLine(text.substr(aName.size()));
		}

		void Report(const std::string& aFile, const std::string& aCause)
		{
			ShaderReports::Report(aFile, "Cannot read the shader file \"" + aFile + "\": " + aCause + ".");
		}

		void Report(const std::string& aFile, std::size_t aLineNumber, const std::string& aProblem)
		{
			Report(aFile, "line " + std::to_string(aLineNumber) + " " + aProblem);
		}

		struct FileCloser
		{
			void operator()(std::FILE* aFile) const { std::fclose(aFile); }
		};

		std::optional<std::string> ReportUnreadable(const std::string& aFoundPath, int anError)
		{
			Report(aFoundPath, "it cannot be read (" + std::generic_category().message(anError) + ")");
			return std::nullopt;
		}

		// The whole file, or nothing after a message saying why it cannot be read.
		std::optional<std::string> ReadWhole(const std::string& aFoundPath)
		{
			std::error_code error;
			// Opening a directory for reading can succeed on some systems and fail only at the
			// first read, so it gets its own message here.
			if (std::filesystem::is_directory(aFoundPath, error))
			{
				Report(aFoundPath, "it is a directory");
				return std::nullopt;
			}
			const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(aFoundPath.c_str(), "rb"));
			if (!file)
			{
				return ReportUnreadable(aFoundPath, errno);
			}
			std::string text;
			std::array<char, 4096> buffer{};
			for (;;)
			{
				const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
				if (std::ferror(file.get()) != 0)
				{
					return ReportUnreadable(aFoundPath, errno);
				}
				text.append(buffer.data(), count);
				// A short read without an error is the end of the file. A file of exactly 4096
				// bytes takes a second read, of 0 bytes.
				if (count < buffer.size())
				{
					return text;
				}
			}
		}

		bool IsBlank(const std::string& aText)
		{
			return aText.find_first_not_of(" \t\r\n") == std::string::npos;
		}
	}

	std::optional<std::string> ShaderIncludeExpander::Expand(const std::string& aPath)
	{
		// A failed run leaves its files on the open stack, so the state is cleared at the start.
		myOpenFiles.clear();
		mySourceNumbers.clear();
		myHasPassedVersion = false;
		const std::optional<std::string> found = FindFile(aPath);
		if (!found)
		{
			Report(aPath, "it does not exist");
			return std::nullopt;
		}
		std::string output;
		if (!AppendFile(*found, output))
		{
			return std::nullopt;
		}
		// Tested on the finished text, so a blank include is no error as long as something else
		// remains.
		if (IsBlank(output))
		{
			Report(*found, "it is empty");
			return std::nullopt;
		}
		ShaderSourceFiles(mySourceNumbers).AppendTo(output);
		return output;
	}

	bool ShaderIncludeExpander::AppendFile(const std::string& aFoundPath, std::string& anOutput)
	{
		const std::optional<std::string> text = ReadWhole(aFoundPath);
		if (!text)
		{
			return false;
		}
		// Stored in canonical form so that two spellings of one path match in the cycle check.
		myOpenFiles.push_back(std::filesystem::weakly_canonical(aFoundPath).string());
		// Numbers the file even when no directive is written for it, which makes the top file 0.
		SourceNumberOf(aFoundPath);
		std::size_t lineNumber = 0;
		for (std::size_t start = 0; start < text->size();)
		{
			// Takes the line with its newline. A last line without one ends at the text's size,
			// since the failed find is cut down to the last index.
			const std::size_t end = std::min(text->find('\n', start), text->size() - 1) + 1;
			const std::string_view line(text->data() + start, end - start);
			start = end;
			++lineNumber;
			const std::optional<std::string_view> include = DirectiveOf(line, "include");
			if (!include)
			{
				myHasPassedVersion = myHasPassedVersion || DirectiveOf(line, "version").has_value();
				anOutput += line;
				continue;
			}
			if (!AppendInclude(aFoundPath, lineNumber, std::string(*include), anOutput))
			{
				return false;
			}
			MarkLine(lineNumber + 1, aFoundPath, anOutput);
		}
		myOpenFiles.pop_back();
		return true;
	}

	bool ShaderIncludeExpander::AppendInclude(const std::string& anIncluder, std::size_t aLineNumber,
		const std::string& aName, std::string& anOutput)
	{
		if (aName.size() < 2 || aName.front() != '"' || aName.back() != '"')
		{
			Report(anIncluder, aLineNumber, "includes " + aName + ", not a \"name\" in quotes");
			return false;
		}
		const std::string name = aName.substr(1, aName.size() - 2);
		// The top file counts too, so 16 files may be open at once and an include in the 16th is
		// refused.
		if (myOpenFiles.size() >= ourDepthLimit)
		{
			Report(anIncluder, aLineNumber, "includes \"" + name + "\" nested more than " + std::to_string(ourDepthLimit) + " deep");
			return false;
		}
		const std::optional<std::string> found =
			FindFile((std::filesystem::path(anIncluder).parent_path() / name).string());
		if (!found)
		{
			Report(anIncluder, aLineNumber, "includes \"" + name + "\", which does not exist");
			return false;
		}
		// Only files still open make a cycle; one included twice in turn has been popped and is
		// copied again.
		if (std::find(myOpenFiles.begin(), myOpenFiles.end(), std::filesystem::weakly_canonical(*found).string()) !=
			myOpenFiles.end())
		{
			Report(anIncluder, aLineNumber, "includes \"" + name + "\", which includes it again (an include cycle)");
			return false;
		}
		MarkLine(1, *found, anOutput);
		if (!AppendFile(*found, anOutput))
		{
			return false;
		}
		// Without this newline the includer's next line or directive would join the included
		// file's last line.
		if (!anOutput.empty() && anOutput.back() != '\n')
		{
			anOutput += '\n';
		}
		return true;
	}

	std::size_t ShaderIncludeExpander::SourceNumberOf(const std::string& aFoundPath)
	{
		const auto known = std::find(mySourceNumbers.begin(), mySourceNumbers.end(), aFoundPath);
		if (known != mySourceNumbers.end())
		{
			return static_cast<std::size_t>(known - mySourceNumbers.begin());
		}
		mySourceNumbers.push_back(aFoundPath);
		return mySourceNumbers.size() - 1;
	}

	// A `#line` before `#version` would be an error, so the first lines of a shader go unmarked.
	void ShaderIncludeExpander::MarkLine(std::size_t aLineNumber, const std::string& aFoundPath, std::string& anOutput)
	{
		if (!myHasPassedVersion)
		{
			return;
		}
		anOutput += ShaderSourceFiles::LineDirective(aLineNumber, SourceNumberOf(aFoundPath));
	}
}
