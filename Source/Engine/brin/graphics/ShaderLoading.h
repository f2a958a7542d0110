#pragma once

#include "Platform/Graphics/D3D11.h"

#include <string>

namespace Vesk
{
	// Shaders from compiled shader files on the engine's device. Each gives true exactly when the
	// shader was made; otherwise the file and the cause are on the error stream, once, and the
	// caller only decides what its missing shader means. The vertex shader's code is left in
	// aByteCode for its input layout.
	bool CreatePixelShaderFromFile(const char* aPath, ID3D11PixelShader** aShader);
	// The same file's pixel shader with WITHOUT_POINT_LIGHTS defined, for draws while no point light
	// shines; false, making nothing, when the file's code never tests that name. The software
	// renderer runs a light loop at least once whatever its count, reading the lights lane by lane.
	bool CreatePixelShaderWithoutPointLights(const char* aPath, ID3D11PixelShader** aShader);
	bool CreateVertexShaderFromFile(const char* aPath, ID3D11VertexShader** aShader, std::string& aByteCode);
}
