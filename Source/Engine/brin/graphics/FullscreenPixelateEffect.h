#pragma once

#include "Engine/brin/graphics/FullscreenEffect.h"

#include <cstdint>
#include <memory>

namespace Vesk
{
	// Draws its own texture, the back buffer's size and format, onto the back buffer in square
	// blocks of myPixelSize pixels, each the colour at the block's centre.
	class FullscreenPixelateEffect : public FullscreenEffect
	{
	public:
		struct ConstantData
		{
			float myPixelSize = 0.0f;
			uint32_t myRenderWidth = 0;
			uint32_t myRenderHeight = 0;
			uint32_t myUnused = 0;
		};
		static_assert(sizeof(ConstantData) == 16);

		bool Init(const std::string& aPixelShaderPath) override;
		void Render() override;

		// The texture the effect reads, to draw the picture into.
		ID3D11RenderTargetView* GetRenderTargetView() const { return myRenderTargetView.Get(); }
		const D3D11_VIEWPORT* GetViewport() const { return myViewport.get(); }

		float myPixelSize = 16.0f;

	private:
		ConstantData myConstantData;
		Microsoft::WRL::ComPtr<ID3D11Texture2D> myTexture;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myShaderResourceView;
		Microsoft::WRL::ComPtr<ID3D11RenderTargetView> myRenderTargetView;
		Microsoft::WRL::ComPtr<ID3D11Buffer> myConstantBuffer;
		std::unique_ptr<D3D11_VIEWPORT> myViewport;
	};
}
