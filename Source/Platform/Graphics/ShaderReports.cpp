/*
 * Writes shader messages to stderr under one mutex, which also guards the current run's pointer
 * and its set of reported files.
 */
#include "Platform/Graphics/ShaderReports.h"

#include "Platform/System/Assert.h"

#include <cstdio>
#include <mutex>

namespace Platform
{
	namespace
	{
		// Shaders are read where they are made and compiled on the render thread.
		std::mutex ourMutex;
		ShaderReports* ourRun = nullptr;
	}

	ShaderReports::ShaderReports()
	{
		const std::lock_guard lock(ourMutex);
		CU_ASSERT(ourRun == nullptr && "One run of shader reports at a time");
		ourRun = this;
	}

	ShaderReports::~ShaderReports()
	{
		const std::lock_guard lock(ourMutex);
		ourRun = nullptr;
	}

	void ShaderReports::Report(const std::string& aFile, const std::string& aMessage)
	{
		const std::lock_guard lock(ourMutex);
		// The insertion is the test: it fails for a file already reported, whatever the new
		// message says.
		if (ourRun != nullptr && !aFile.empty() && !ourRun->myReportedFiles.insert(aFile).second)
		{
			return;
		}
		std::fprintf(stderr, "%s\n", aMessage.c_str());
		std::fflush(stderr);
	}
}
