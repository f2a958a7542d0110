#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
	// The files a shader's source was put together from, numbered from the shader's own file (0).
	// They travel with the source as comment lines at its end, where they shift no line, so that the
	// compiler's messages can name the files.
	class ShaderSourceFiles
	{
	public:
		ShaderSourceFiles() = default;
		explicit ShaderSourceFiles(std::vector<std::string> someFiles);

		// "#line" for line aLine of file aFile onward. The file is both the source string and the
		// line number's millions: Mesa reports most messages against source string 0.
		static std::string LineDirective(std::size_t aLine, std::size_t aFile);

		// The files a source carries, none for a source that carries none.
		static ShaderSourceFiles ReadFrom(std::string_view aSource);

		void AppendTo(std::string& aSource) const;

		// Empty when the source named no file.
		const std::string& GetShaderFile() const;

		// The listed file of the compiler log's first location, or the shader's own file when the log
		// locates nothing in a listed file.
		const std::string& FirstFileIn(std::string_view aLog) const;

		// A compiler log with each location "S:L(C)" or "S(L)" at the start of a line rewritten as
		// "file:L:C" or "file:L", for the locations in a listed file.
		std::string Locate(std::string_view aLog) const;

	private:
		std::vector<std::string> myFiles;
	};
}
