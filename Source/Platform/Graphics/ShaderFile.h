#pragma once

#include <string>

namespace Platform
{
	// The source of the shader a "compiled shader object" path names: for "X.cso", the GLSL file
	// "X.glsl" in the same folder (other paths are read as they are), found as FindFile finds files. Empty when there is no such file
	// or it cannot be read, as for a missing shader file.
	std::string ReadShaderFile(const std::string& aPath);
}
