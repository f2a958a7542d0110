#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/Texture2D.h"

#include <memory>

namespace Platform
{
	// What a view shows in GL terms: one GL texture (the resource's own, or a GL texture view of it
	// in another format or level range) and the level of it that the view starts at.
	struct ViewImage
	{
		std::shared_ptr<GlName> texture;
		unsigned level = 0;
		UINT width = 0;
		UINT height = 0;
	};

	// A view of a 2D texture; it holds the texture alive, as Direct3D views do.
	template <typename Interface, typename Description>
	class TextureView final : public ComObject<Interface>
	{
	public:
		TextureView(Microsoft::WRL::ComPtr<Texture2D> aTexture, const Description& aDescription, const FormatInfo& aFormat,
			ViewImage anImage)
			: myTexture(std::move(aTexture))
			, myDescription(aDescription)
			, myFormat(&aFormat)
			, myImage(std::move(anImage))
		{
		}

		void GetResource(ID3D11Resource** aResource) override
		{
			myTexture->AddRef();
			*aResource = myTexture.Get();
		}

		void GetDesc(Description* aDescription) override
		{
			*aDescription = myDescription;
		}

		Texture2D& GetTexture() const { return *myTexture.Get(); }
		const FormatInfo& GetFormat() const { return *myFormat; }
		const ViewImage& GetImage() const { return myImage; }

	private:
		Microsoft::WRL::ComPtr<Texture2D> myTexture;
		Description myDescription;
		const FormatInfo* myFormat;
		ViewImage myImage;
	};

	using RenderTargetView = TextureView<ID3D11RenderTargetView, D3D11_RENDER_TARGET_VIEW_DESC>;
	using DepthStencilView = TextureView<ID3D11DepthStencilView, D3D11_DEPTH_STENCIL_VIEW_DESC>;
	using ShaderResourceView = TextureView<ID3D11ShaderResourceView, D3D11_SHADER_RESOURCE_VIEW_DESC>;
}
