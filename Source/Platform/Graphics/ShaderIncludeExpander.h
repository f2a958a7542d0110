#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform
{
	// Replaces each `#include "name"` line of a GLSL file with the text of the named file, found
	// beside the including file as FindFile finds files, includes within included files too. Once
	// the `#version` line has passed, `#line` directives keep compiler messages at the right lines,
	// with the files numbered as source strings in the order they are first read (the top file is 0).
	class ShaderIncludeExpander
	{
	public:
		// Nothing, after a message on stderr, for a missing or unreadable file, a malformed include,
		// an include cycle or includes nested deeper than ourDepthLimit.
		std::optional<std::string> Expand(const std::string& aFoundPath);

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
