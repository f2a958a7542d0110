#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <string>

namespace Vesk
{
	// A pass that covers the bound target with one triangle made in the vertex shader, coloured by
	// the effect's pixel shader. What it reads (slot t0) is bound by whoever runs it.
	class FullscreenEffect
	{
	public:
		FullscreenEffect() = default;
		virtual ~FullscreenEffect();
		FullscreenEffect(const FullscreenEffect&) = delete;
		FullscreenEffect& operator=(const FullscreenEffect&) = delete;

		// False when the shared vertex shader or the effect's pixel shader cannot be made.
		virtual bool Init(const std::string& aPixelShaderPath);
		virtual void Render();

	private:
		Microsoft::WRL::ComPtr<ID3D11VertexShader> myVertexShader;
		Microsoft::WRL::ComPtr<ID3D11PixelShader> myPixelShader;
	};
}
