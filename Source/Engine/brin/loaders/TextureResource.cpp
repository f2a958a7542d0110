/*
 * Reads a texture's size back from its view, so callers need nothing but the view. Both public
 * functions go through one helper, and a null view or one over something other than a 2D texture
 * ends as a zero size.
 */
#include "Engine/brin/loaders/TextureResource.h"

#include "Engine/brin/Engine.h"

namespace Vesk
{
	namespace
	{
		bool ReadDescription(ID3D11ShaderResourceView* aView, D3D11_TEXTURE2D_DESC& aDescription)
		{
			if (aView == nullptr)
			{
				return false;
			}
			Microsoft::WRL::ComPtr<ID3D11Resource> resource;
			aView->GetResource(resource.GetAddressOf());
			Microsoft::WRL::ComPtr<ID3D11Texture2D> texture;
			// The query fails for buffers and for 1D or 3D textures.
			if (FAILED(resource.As(&texture)))
			{
				return false;
			}
			texture->GetDesc(&aDescription);
			return true;
		}
	}

	CommonUtilities::Vector2f GetTextureSize(ID3D11ShaderResourceView* aView, bool aNormalize)
	{
		D3D11_TEXTURE2D_DESC description{};
		if (!ReadDescription(aView, description))
		{
			return {};
		}
		CommonUtilities::Vector2f size(static_cast<float>(description.Width), static_cast<float>(description.Height));
		const Engine* engine = Engine::GetInstance();
		// Without an engine or a target height the size stays in pixels, which also avoids
		// dividing by zero.
		if (aNormalize && engine != nullptr && engine->GetTargetSize().height != 0)
		{
			const float targetHeight = static_cast<float>(engine->GetTargetSize().height);
			// Dividing both sides by the height keeps the aspect ratio: 512x256 on a target 1024
			// high gives (0.5, 0.25).
			size = CommonUtilities::Vector2f(size.x / targetHeight, size.y / targetHeight);
		}
		return size;
	}

	PixelSize TextureResource::CalculateTextureSize() const
	{
		D3D11_TEXTURE2D_DESC description{};
		if (!ReadDescription(myView.Get(), description))
		{
			return {};
		}
		return { description.Width, description.Height };
	}
}
