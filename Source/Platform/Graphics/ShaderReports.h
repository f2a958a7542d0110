#pragma once

#include <set>
#include <string>

namespace Platform
{
	// Decides which shader problems reach the error stream: one message per file while a run lasts.
	// One file becomes several shaders (the same pixel shader under several vertex shaders) and is
	// included by many, so each of its problems would otherwise be told once per shader. A run is
	// the life of one object of this class, which the engine holds from its start to its shutdown;
	// outside a run every message is written.
	class ShaderReports
	{
	public:
		ShaderReports();
		~ShaderReports();
		ShaderReports(const ShaderReports&) = delete;
		ShaderReports& operator=(const ShaderReports&) = delete;

		// Writes aMessage as a line on stderr, unless one about aFile was written since the current
		// run began. A message about no file (empty aFile) is always written. Any thread.
		static void Report(const std::string& aFile, const std::string& aMessage);

	private:
		std::set<std::string> myReportedFiles;
	};
}
