/*
 * Carries file names through a shader's source and puts them back into compiler logs. AppendTo
 * writes the numbered list that ReadFrom parses, and LineDirective packs a file number into line
 * numbers that FileOf and Locate unpack. The log readers take one line at a time and look for a
 * location at its start, on views that shrink as text is consumed. Log text that does not fit is
 * passed through or ignored, not reported.
 */
#include "Platform/Graphics/ShaderSourceFiles.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Platform
{
	namespace
	{
		constexpr std::string_view ourHeading = "\n// Source strings:\n";
		constexpr std::string_view ourEntryStart = "// ";
		constexpr std::size_t ourLinesPerFile = 1000000;

		// Leaves aText untouched on failure, which includes a number too large for std::size_t.
		std::optional<std::size_t> ReadNumber(std::string_view& aText)
		{
			std::size_t value = 0;
			const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
			if (error != std::errc{} || end == aText.data())
			{
				return std::nullopt;
			}
			aText.remove_prefix(static_cast<std::size_t>(end - aText.data()));
			return value;
		}

		bool Skip(std::string_view& aText, char aCharacter)
		{
			if (!aText.starts_with(aCharacter))
			{
				return false;
			}
			aText.remove_prefix(1);
			return true;
		}

		// The log's first line, its newline kept, taken off the log.
		std::string_view TakeLine(std::string_view& aLog)
		{
			const std::size_t end = aLog.find('\n');
			const std::string_view line = aLog.substr(0, end == std::string_view::npos ? aLog.size() : end + 1);
			aLog.remove_prefix(line.size());
			return line;
		}

		struct Location
		{
			std::size_t source = 0;
			std::size_t line = 0;
			std::optional<std::size_t> column;
		};

		std::size_t FileOf(const Location& aLocation)
		{
			// File 0 adds no millions, so for smaller line numbers the source string decides.
			return aLocation.line >= ourLinesPerFile ? aLocation.line / ourLinesPerFile : aLocation.source;
		}

		// "S:L(C)" as Mesa writes it, or "S(L)"; aLine is left after it.
		std::optional<Location> ReadLocation(std::string_view& aLine)
		{
			std::string_view text = aLine;
			const std::optional<std::size_t> source = ReadNumber(text);
			if (!source)
			{
				return std::nullopt;
			}
			const bool hasColumn = Skip(text, ':');
			const std::optional<std::size_t> line = hasColumn ? ReadNumber(text) : std::optional<std::size_t>(0);
			if (!line || !Skip(text, '('))
			{
				return std::nullopt;
			}
			const std::optional<std::size_t> inParentheses = ReadNumber(text);
			if (!inParentheses || !Skip(text, ')'))
			{
				return std::nullopt;
			}
			// Moved on only after a full match, so a failed parse leaves the caller's line whole.
			aLine = text;
			if (hasColumn)
			{
				return Location{*source, *line, inParentheses};
			}
			return Location{*source, *inParentheses, std::nullopt};
		}
	}

	ShaderSourceFiles::ShaderSourceFiles(std::vector<std::string> someFiles)
		: myFiles(std::move(someFiles))
	{
	}

	ShaderSourceFiles ShaderSourceFiles::ReadFrom(std::string_view aSource)
	{
		// The last heading counts, because the list is appended at the end.
		const std::size_t heading = aSource.rfind(ourHeading);
		if (heading == std::string_view::npos)
		{
			return {};
		}
		std::vector<std::string> files;
		std::string_view rest = aSource.substr(heading + ourHeading.size());
		while (rest.starts_with(ourEntryStart))
		{
			const std::size_t end = std::min(rest.find('\n'), rest.size());
			std::string_view entry = rest.substr(ourEntryStart.size(), end - ourEntryStart.size());
			rest.remove_prefix(std::min(end + 1, rest.size()));
			const std::optional<std::size_t> number = ReadNumber(entry);
			// Entries must count up from 0 without gaps; a missing or wrong number discards the
			// whole list.
			if (number != files.size() || !Skip(entry, ' '))
			{
				return {};
			}
			files.emplace_back(entry);
		}
		return ShaderSourceFiles(std::move(files));
	}

	std::string ShaderSourceFiles::LineDirective(std::size_t aLine, std::size_t aFile)
	{
		std::string directive = "#line ";
		directive += std::to_string(aFile * ourLinesPerFile + aLine);
		directive += ' ';
		directive += std::to_string(aFile);
		directive += '\n';
		return directive;
	}

	void ShaderSourceFiles::AppendTo(std::string& aSource) const
	{
		if (!aSource.empty() && aSource.back() != '\n')
		{
			aSource += '\n';
		}
		// Drops the heading's leading newline, since the step above already ended the last line.
		aSource += ourHeading.substr(1);
		for (std::size_t number = 0; number < myFiles.size(); ++number)
		{
			aSource += ourEntryStart;
			aSource += std::to_string(number);
			aSource += ' ';
			aSource += myFiles[number];
			aSource += '\n';
		}
	}

	const std::string& ShaderSourceFiles::GetShaderFile() const
	{
		// Static, because the function returns a reference.
		static const std::string none;
		return myFiles.empty() ? none : myFiles.front();
	}

	const std::string& ShaderSourceFiles::FirstFileIn(std::string_view aLog) const
	{
		while (!aLog.empty())
		{
			std::string_view line = TakeLine(aLog);
			const std::optional<Location> location = ReadLocation(line);
			if (location && FileOf(*location) < myFiles.size())
			{
				return myFiles[FileOf(*location)];
			}
		}
		return GetShaderFile();
	}

	std::string ShaderSourceFiles::Locate(std::string_view aLog) const
	{
		std::string located;
		while (!aLog.empty())
		{
			std::string_view line = TakeLine(aLog);
			std::string_view rest = line;
			const std::optional<Location> location = ReadLocation(rest);
			// With file 2 listed as "a.glsl", "0:2000015(7): error" becomes "a.glsl:15:7: error".
			// A line with no location in a listed file is copied unchanged.
			if (location && FileOf(*location) < myFiles.size())
			{
				located += myFiles[FileOf(*location)];
				located += ':';
				located += std::to_string(location->line % ourLinesPerFile);
				if (location->column)
				{
					located += ':';
					located += std::to_string(*location->column);
				}
				line = rest;
			}
			located += line;
		}
		return located;
	}
}
