/*
 * Draws on the base shader's loading and supplies only the default shader paths and the instanced
 * vertex layout.
 */
#include "Engine/brin/graphics/InstancedModelShader.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/graphics/ModelInputLayouts.h"

namespace Vesk
{
	InstancedModelShader::InstancedModelShader()
		: Shader(Engine::GetInstance())
	{
	}

	bool InstancedModelShader::Init()
	{
		return Init(L"shaders/instanced_model_shader_VS.cso", L"shaders/instanced_model_shader_PS.cso");
	}

	bool InstancedModelShader::Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath)
	{
		return CreateShaders(aVertexShaderPath, aPixelShaderPath);
	}

	bool InstancedModelShader::CreateInputLayout(const std::string& aByteCode)
	{
		// Direct3D checks a layout against the vertex shader's input signature, so the layout
		// table and the shader's inputs must change together.
		return CreateLayout(InstancedModelInputLayout.data(), static_cast<UINT>(InstancedModelInputLayout.size()), aByteCode);
	}
}
