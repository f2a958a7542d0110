#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>

namespace Vesk
{
	// A depth texture, usable as depth target and as shader input, with its own viewport.
	class DepthBuffer
	{
	public:
		// How each texel stores its depth: 16-bit fixed point takes half the memory, at steps of
		// 1/65535 of the depth range.
		enum class Precision
		{
			Float32,
			Unorm16
		};

		static DepthBuffer Create(uint32_t aWidth, uint32_t aHeight, Precision aPrecision = Precision::Float32);

		void Clear(float aDepth, uint8_t aStencil);
		// Binds no colour target and this depth target, with this viewport: for depth-only passes.
		void SetAsActiveTarget();

		ID3D11DepthStencilView* GetDepthStencilView() const { return myDepthStencilView.Get(); }
		ID3D11ShaderResourceView* GetShaderResourceView() const { return myShaderResourceView.Get(); }
		const D3D11_VIEWPORT& GetViewport() const { return myViewport; }

	private:
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myShaderResourceView;
		Microsoft::WRL::ComPtr<ID3D11DepthStencilView> myDepthStencilView;
		D3D11_VIEWPORT myViewport{};
	};
}
