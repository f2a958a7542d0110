#pragma once

#include <string>

namespace Platform
{
	// The source of the shader a "compiled shader object" path names: for "X.cso", the GLSL file
	// "X.glsl" in the same folder (other paths are read as they are), found as FindFile finds files,
	// with its `#include "name"` lines expanded and the names of its files at its end (see
	// ShaderIncludeExpander). Empty, after a message that names the file and the cause (see
	// ShaderReports), when the file is missing, unreadable or empty, or an include fails.
	std::string ReadShaderFile(const std::string& aPath);
}
