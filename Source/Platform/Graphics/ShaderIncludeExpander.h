#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform
{
	// Reads a GLSL file, found as FindFile finds files, and replaces each of its `#include "name"`
	// lines with the text of the named file, found beside the including file, includes within
	// included files too. Once the `#version` line has passed, `#line` directives keep compiler
	// messages at the right lines of the right files, numbered in the order they are first read
	// (the top file is 0); the text ends with the files' names (see ShaderSourceFiles).
	class ShaderIncludeExpander
	{
	public:
		// Nothing, after a message that names the file and the cause (see ShaderReports), for a
		// missing, unreadable or empty shader file, a missing or unreadable include, a malformed
		// include, an include cycle or includes nested deeper than ourDepthLimit.
		std::optional<std::string> Expand(const std::string& aPath);

	private:
		static constexpr std::size_t ourDepthLimit = 16;

		bool AppendFile(const std::string& aFoundPath, std::string& anOutput);
		bool AppendInclude(const std::string& anIncluder, std::size_t aLineNumber, const std::string& aName,
			std::string& anOutput);
		std::size_t SourceNumberOf(const std::string& aFoundPath);
		void MarkLine(std::size_t aLineNumber, const std::string& aFoundPath, std::string& anOutput);

		std::vector<std::string> myOpenFiles;
		std::vector<std::string> mySourceNumbers;
		bool myHasPassedVersion = false;
	};
}
