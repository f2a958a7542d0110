/*
 * Creates render-target, depth-stencil and shader-resource views of a texture. The three creators
 * take the same path: check the resource and its binding, start from a default description or the
 * caller's, test it against the texture's levels and format family, then pass a GL format and
 * level range to Finish. From there MakeImage either shares the texture's own GL texture or posts
 * the making of a GL texture view, so a view may be handed out before its GL object exists.
 */
#include "Platform/Graphics/ViewFactory.h"

#include "Platform/Graphics/TextureView.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace Platform
{
	namespace
	{
		// The part of the texture a view shows and the GL format it reads or writes it in.
		struct ViewRange
		{
			unsigned storage = 0;
			UINT firstLevel = 0;
			UINT levelCount = 1;
		};

		HRESULT Refuse(const char* aWhat, unsigned aValue)
		{
			std::fprintf(stderr, "Cannot create the view: %s %u is not supported on this platform.\n", aWhat, aValue);
			return E_NOTIMPL;
		}

		// The view's format, when it is a typed member of the texture's format family.
		const FormatInfo* FindViewFormat(const Texture2D& aTexture, DXGI_FORMAT aFormat)
		{
			const FormatInfo* const format = FindFormat(aFormat);
			// Formats of one family can stand in for each other in a view; a typeless one says
			// nothing about how to read the texels and is refused.
			if (format == nullptr || format->isTypeless || format->family != aTexture.GetFormat().family)
			{
				return nullptr;
			}
			return format;
		}

		DXGI_FORMAT DefaultViewFormat(const Texture2D& aTexture)
		{
			// A typeless format could not serve as a default, since FindViewFormat turns such
			// formats down.
			return aTexture.GetFormat().isTypeless ? DXGI_FORMAT_UNKNOWN : aTexture.GetDescription().Format;
		}

		// The texture's own GL texture where it serves as it is, otherwise a GL texture view.
		ViewImage MakeImage(const Texture2D& aTexture, const ViewRange& aRange, bool aWholeRangeOnly,
			const std::shared_ptr<GlWorkQueue>& aQueue)
		{
			// The size is that of the first level shown, and it stays right for a separate GL view
			// too, whose level 0 is that same level.
			ViewImage image{aTexture.GetGlTexture(), aRange.firstLevel, aTexture.GetLevelWidth(aRange.firstLevel),
				aTexture.GetLevelHeight(aRange.firstLevel)};
			const bool wholeRange = aRange.firstLevel == 0 && aRange.levelCount == aTexture.GetDescription().MipLevels;
			// A render target or depth view attaches one level by its number, so the original
			// texture serves for any level. Sampling can reach all levels of a GL texture, so a
			// shader view of only some needs a GL view of its own, as does a view in another
			// format.
			if (aRange.storage == aTexture.GetStorage() && (wholeRange || !aWholeRangeOnly))
			{
				return image;
			}
			image.texture = MakeGlName(aQueue, &DeleteGlTexture);
			// Levels are counted anew inside a GL view: one made of levels 2 and 3 shows them as 0
			// and 1.
			image.level = 0;
			aQueue->Post(
				[view = image.texture, original = aTexture.GetGlTexture(), aRange]()
				{
					// The name is generated, not created, because GL accepts only a name without a
					// target for a new view. The original's name is read when this work runs, so
					// the work that creates the texture must have run before it.
					glGenTextures(1, &view->value);
					glTextureView(view->value, GL_TEXTURE_2D, original->value, aRange.storage, aRange.firstLevel,
						aRange.levelCount, 0, 1);
				});
			return image;
		}

		template <typename View, typename Interface, typename Description>
		HRESULT Finish(Texture2D& aTexture, const Description& aDescription, const FormatInfo& aFormat, const ViewRange& aRange,
			bool aWholeRangeOnly, const std::shared_ptr<GlWorkQueue>& aQueue, Interface** aView)
		{
			// As with textures, a null output means that only the checks were wanted, so nothing
			// is created or posted.
			if (aView == nullptr)
			{
				return S_FALSE;
			}
			*aView = new View(&aTexture, aDescription, aFormat, MakeImage(aTexture, aRange, aWholeRangeOnly, aQueue));
			return S_OK;
		}

		Texture2D* AsTexture(ID3D11Resource* aResource, UINT aRequiredBinding)
		{
			Texture2D* const texture = dynamic_cast<Texture2D*>(aResource);
			// A null resource, one that is not a texture of this class and one without the binding
			// all give null, so callers need a single test.
			return texture != nullptr && (texture->GetDescription().BindFlags & aRequiredBinding) != 0 ? texture : nullptr;
		}
	}

	HRESULT CreateRenderTargetView(ID3D11Resource* aResource, const D3D11_RENDER_TARGET_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11RenderTargetView** aView)
	{
		Texture2D* const texture = AsTexture(aResource, D3D11_BIND_RENDER_TARGET);
		if (texture == nullptr)
		{
			return E_INVALIDARG;
		}
		// Without a description the view shows level 0 in the texture's own format.
		D3D11_RENDER_TARGET_VIEW_DESC description{DefaultViewFormat(*texture), D3D11_RTV_DIMENSION_TEXTURE2D, {{0}}};
		if (aDescription != nullptr)
		{
			// The caller's description replaces the default as a whole; fields left at zero are
			// not filled in.
			description = *aDescription;
		}
		if (description.ViewDimension != D3D11_RTV_DIMENSION_TEXTURE2D)
		{
			return Refuse("render-target view dimension", description.ViewDimension);
		}
		const FormatInfo* const format = FindViewFormat(*texture, description.Format);
		// Slices count from 0, so a texture of 4 levels accepts 0 to 3.
		if (format == nullptr || format->colorStorage == 0 ||
			description.Texture2D.MipSlice >= texture->GetDescription().MipLevels)
		{
			return E_INVALIDARG;
		}
		return Finish<RenderTargetView>(*texture, description, *format,
			ViewRange{format->colorStorage, description.Texture2D.MipSlice, 1}, false, aQueue, aView);
	}

	HRESULT CreateDepthStencilView(ID3D11Resource* aResource, const D3D11_DEPTH_STENCIL_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11DepthStencilView** aView)
	{
		Texture2D* const texture = AsTexture(aResource, D3D11_BIND_DEPTH_STENCIL);
		if (texture == nullptr)
		{
			return E_INVALIDARG;
		}
		D3D11_DEPTH_STENCIL_VIEW_DESC description{DefaultViewFormat(*texture), D3D11_DSV_DIMENSION_TEXTURE2D, 0, {{0}}};
		if (aDescription != nullptr)
		{
			description = *aDescription;
		}
		if (description.ViewDimension != D3D11_DSV_DIMENSION_TEXTURE2D)
		{
			return Refuse("depth-stencil view dimension", description.ViewDimension);
		}
		const FormatInfo* const format = FindViewFormat(*texture, description.Format);
		// The view's format must itself be a depth one; belonging to the same family as the
		// texture is not enough.
		if (format == nullptr || !format->isDepthView || description.Texture2D.MipSlice >= texture->GetDescription().MipLevels)
		{
			return E_INVALIDARG;
		}
		if (description.Flags != 0)
		{
			return Refuse("read-only depth-stencil view flag set", description.Flags);
		}
		return Finish<DepthStencilView>(*texture, description, *format,
			ViewRange{format->depthStorage, description.Texture2D.MipSlice, 1}, false, aQueue, aView);
	}

	HRESULT CreateShaderResourceView(ID3D11Resource* aResource, const D3D11_SHADER_RESOURCE_VIEW_DESC* aDescription,
		const std::shared_ptr<GlWorkQueue>& aQueue, ID3D11ShaderResourceView** aView)
	{
		Texture2D* const texture = AsTexture(aResource, D3D11_BIND_SHADER_RESOURCE);
		if (texture == nullptr)
		{
			return E_INVALIDARG;
		}
		const UINT mipLevels = texture->GetDescription().MipLevels;
		D3D11_SHADER_RESOURCE_VIEW_DESC description{DefaultViewFormat(*texture), D3D11_SRV_DIMENSION_TEXTURE2D, {{0, mipLevels}}};
		if (aDescription != nullptr)
		{
			description = *aDescription;
		}
		if (description.ViewDimension != D3D11_SRV_DIMENSION_TEXTURE2D)
		{
			return Refuse("shader-resource view dimension", description.ViewDimension);
		}
		D3D11_TEX2D_SRV& levels = description.Texture2D;
		// A count of -1 means all levels from the first one on: with 10 levels and a start of 3 it
		// becomes 7, which GetDesc then reports. A start beyond the last level is left alone, as
		// the subtraction would wrap round, and is refused below.
		if (levels.MipLevels == static_cast<UINT>(-1) && levels.MostDetailedMip < mipLevels)
		{
			levels.MipLevels = mipLevels - levels.MostDetailedMip;
		}
		const FormatInfo* const format = FindViewFormat(*texture, description.Format);
		// The start is tested before the subtraction so that it cannot wrap, and comparing with
		// the levels left avoids a sum that could overflow.
		if (format == nullptr || format->isDepthView || levels.MipLevels == 0 || levels.MostDetailedMip >= mipLevels ||
			levels.MipLevels > mipLevels - levels.MostDetailedMip)
		{
			return E_INVALIDARG;
		}
		// The view has to match how the texture is really stored, so a depth texture is sampled
		// through the depth storage of the view's format, although depth view formats are refused
		// above. A result of 0 means the format offers no such storage.
		const unsigned storage = texture->IsDepthStorage() ? format->depthStorage : format->colorStorage;
		if (storage == 0)
		{
			return E_INVALIDARG;
		}
		return Finish<ShaderResourceView>(*texture, description, *format,
			ViewRange{storage, levels.MostDetailedMip, levels.MipLevels}, true, aQueue, aView);
	}
}
