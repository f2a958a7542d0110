#pragma once

#include <string>

namespace Platform
{
	// The source of the shader a "compiled shader object" path names: for "X.cso", the GLSL file
	// "X.glsl" in the same folder (other paths are read as they are), found as FindFile finds files,
	// with its `#include "name"` lines expanded (see ShaderIncludeExpander). Empty when there is no
	// such file, it cannot be read or an include fails, as for a missing shader file.
	std::string ReadShaderFile(const std::string& aPath);
}
