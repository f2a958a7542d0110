/*
 * Prepares the device for drawing sprite batches on top of the base Shader. Init makes the shaders
 * and then the constant buffer, and PrepareRender, called with a batch's shared data, binds that
 * batch's two textures and the buffer.
 */
#include "Engine/brin/graphics/SpriteShader.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/SpriteInstanceData.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/DynamicBuffer.h"
#include "Engine/brin/graphics/InputLayouts.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"

namespace Vesk
{
	namespace
	{
		// The default stands in only for a null texture; a texture whose own view is null still
		// yields null.
		ID3D11ShaderResourceView* ViewOr(const TextureResource* aTexture, ID3D11ShaderResourceView* aDefault)
		{
			return aTexture != nullptr ? aTexture->GetShaderResourceView() : aDefault;
		}
	}

	SpriteShader::SpriteShader(Engine* anEngine)
		: Shader(anEngine)
	{
	}

	SpriteShader::~SpriteShader() = default;

	bool SpriteShader::Init(const std::wstring& aVertexShaderPath, const std::wstring& aPixelShaderPath)
	{
		if (!CreateShaders(aVertexShaderPath, aPixelShaderPath))
		{
			return false;
		}
		myConstantBuffer = CreateDynamicBuffer(ConstantBufferSize, D3D11_BIND_CONSTANT_BUFFER);
		return static_cast<bool>(myConstantBuffer);
	}

	bool SpriteShader::CreateInputLayout(const std::string& aByteCode)
	{
		return CreateLayout(SpriteInputLayout.data(), static_cast<UINT>(SpriteInputLayout.size()), aByteCode);
	}

	bool SpriteShader::PrepareRender(const SpriteSharedData& aSharedData)
	{
		if (!Shader::PrepareRender(true))
		{
			return false;
		}
		const TextureManager* textures = myEngine->GetTextureManager();
		// Both fallbacks are evaluated even when the batch brings its own textures, so the white
		// square must exist whenever there is a texture manager.
		ID3D11ShaderResourceView* const views[] = {
			ViewOr(aSharedData.myTexture, textures != nullptr ? textures->GetWhiteSquare()->GetShaderResourceView() : nullptr),
			ViewOr(aSharedData.myNormalMap, textures != nullptr ? textures->GetDefaultNormalView() : nullptr),
		};
		ID3D11DeviceContext* context = DX11::Context;
		// The array order sets the slots: the first view lands in slot 1, the second in slot 2.
		// Slot 0 is left as it was.
		context->PSSetShaderResources(1, 2, views);
		if (myConstantBuffer)
		{
			ID3D11Buffer* const buffer = myConstantBuffer.Get();
			context->VSSetConstantBuffers(ConstantBufferSlot, 1, &buffer);
			context->PSSetConstantBuffers(ConstantBufferSlot, 1, &buffer);
		}
		return true;
	}
}
