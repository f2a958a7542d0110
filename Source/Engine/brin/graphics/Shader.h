#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <functional>
#include <string>

namespace Vesk
{
	class Engine;
	class GraphicsEngine;

	// A vertex shader, a pixel shader and the input layout that feeds them. Before each draw it
	// binds them and lets the graphics state stack send the current render state.
	class Shader
	{
	public:
		using LayoutCallback = std::function<void(const std::string& aByteCode)>;

		explicit Shader(Engine* anEngine);
		virtual ~Shader();
		Shader(const Shader&) = delete;
		Shader& operator=(const Shader&) = delete;

		virtual bool Init();
		// Builds this class's input layout from the vertex shader's code; false leaves the default one.
		virtual bool CreateInputLayout(const std::string& aByteCode);

		// False, with the shader unloaded, when either file gives no shader or no layout can be made.
		bool CreateShaders(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath,
			const LayoutCallback& aLayoutCallback = {});
		// False, binding nothing, while the shader is not loaded. Without the pixel shader only depth is drawn.
		bool PrepareRender(bool aBindPixelShader);

		bool IsLoaded() const { return myIsLoaded; }

	protected:
		// Builds myInputLayout on the engine's device.
		bool CreateLayout(const D3D11_INPUT_ELEMENT_DESC* someElements, UINT anElementCount, const std::string& aByteCode);

		Microsoft::WRL::ComPtr<ID3D11VertexShader> myVertexShader;
		Microsoft::WRL::ComPtr<ID3D11PixelShader> myPixelShader;
		// Bound instead while the render state has no point light, for a file that can leave them out.
		Microsoft::WRL::ComPtr<ID3D11PixelShader> myPixelShaderWithoutPointLights;
		Microsoft::WRL::ComPtr<ID3D11InputLayout> myInputLayout;
		GraphicsEngine* myGraphicsEngine;
		Engine* myEngine;
		bool myIsLoaded = false;
		std::wstring myVertexShaderPath;
		std::wstring myPixelShaderPath;
	};
}
