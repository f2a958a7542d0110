#include "Engine/brin/graphics/ShaderLoading.h"

#include "Engine/brin/graphics/DX11.h"
#include "Platform/Graphics/ShaderFile.h"

namespace Vesk
{
	bool CreatePixelShaderFromFile(const char* aPath, ID3D11PixelShader** aShader)
	{
		const std::string code = Platform::ReadShaderFile(aPath);
		return !code.empty() && SUCCEEDED(DX11::Device->CreatePixelShader(code.data(), code.size(), nullptr, aShader));
	}

	bool CreateVertexShaderFromFile(const char* aPath, ID3D11VertexShader** aShader, std::string& aByteCode)
	{
		aByteCode = Platform::ReadShaderFile(aPath);
		return !aByteCode.empty() && SUCCEEDED(DX11::Device->CreateVertexShader(aByteCode.data(), aByteCode.size(), nullptr, aShader));
	}
}
