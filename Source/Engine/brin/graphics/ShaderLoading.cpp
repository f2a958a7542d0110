/*
 * Reads shader files through the platform layer and makes Direct3D shaders from them on the shared
 * device. A file that reads as empty is a failure and never reaches the device.
 */
#include "Engine/brin/graphics/ShaderLoading.h"

#include "Engine/brin/graphics/DX11.h"
#include "Platform/Graphics/ShaderFile.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Vesk
{
	bool CreatePixelShaderFromFile(const char* aPath, ID3D11PixelShader** aShader)
	{
		const std::string code = Platform::ReadShaderFile(aPath);
		return !code.empty() && SUCCEEDED(DX11::Device->CreatePixelShader(code.data(), code.size(), nullptr, aShader));
	}

	// Builds the variant by putting a define into the shader's text. It goes right after the
	// #version line, since GLSL wants that directive ahead of all other code.
	bool CreatePixelShaderWithoutPointLights(const char* aPath, ID3D11PixelShader** aShader)
	{
		constexpr std::string_view name = "WITHOUT_POINT_LIGHTS";
		std::string code = Platform::ReadShaderFile(aPath);
		const std::size_t version = code.find("#version");
		const std::size_t afterVersion = version != std::string::npos ? code.find('\n', version) : std::string::npos;
		if (afterVersion == std::string::npos || code.find(name) == std::string::npos)
		{
			return false;
		}
		// The line after the version keeps its number in compiler messages.
		const std::size_t versionLine = static_cast<std::size_t>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(afterVersion), '\n')) + 1;
		code.insert(afterVersion + 1, "#define " + std::string(name) + "\n#line " + std::to_string(versionLine + 1) + " 0\n");
		return SUCCEEDED(DX11::Device->CreatePixelShader(code.data(), code.size(), nullptr, aShader));
	}

	bool CreateVertexShaderFromFile(const char* aPath, ID3D11VertexShader** aShader, std::string& aByteCode)
	{
		aByteCode = Platform::ReadShaderFile(aPath);
		return !aByteCode.empty() && SUCCEEDED(DX11::Device->CreateVertexShader(aByteCode.data(), aByteCode.size(), nullptr, aShader));
	}
}
