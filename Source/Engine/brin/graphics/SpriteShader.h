#pragma once

#include "Engine/brin/graphics/Shader.h"

namespace Vesk
{
	struct SpriteSharedData;

	// Draws sprite batches: the sprite input layout, the batch's texture at t1 and normal map at
	// t2, and a constant buffer of its own at b5.
	class SpriteShader : public Shader
	{
	public:
		static constexpr UINT ConstantBufferSize = 1024;
		static constexpr UINT ConstantBufferSlot = 5;

		explicit SpriteShader(Engine* anEngine);
		~SpriteShader() override;

		bool Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath);
		bool CreateInputLayout(const std::string& aByteCode) override;
		// Without a texture the batch draws with the white square, without a normal map with the flat one.
		bool PrepareRender(const SpriteSharedData& aSharedData);

	private:
		Microsoft::WRL::ComPtr<ID3D11Buffer> myConstantBuffer;
	};
}
