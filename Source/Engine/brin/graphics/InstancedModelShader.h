#pragma once

#include "Engine/brin/graphics/Shader.h"

#include <string>

namespace Vesk
{
	// Model meshes with one world matrix per instance (slot 1).
	class InstancedModelShader : public Shader
	{
	public:
		InstancedModelShader();

		bool Init() override;
		bool Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath);
		bool CreateInputLayout(const std::string& aByteCode) override;
	};
}
