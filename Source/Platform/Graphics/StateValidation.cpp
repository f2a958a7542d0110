/*
 * Decides whether a state description is acceptable by testing its enumeration values against
 * known ranges, without touching GL. Fields governed by a switch, such as blending or the stencil
 * test, are looked at only when that switch is on. Three of the checks turn a single verdict into
 * S_OK or E_INVALIDARG through a shared helper, while the rasterizer check has a third outcome and
 * returns its codes itself.
 */
#include "Platform/Graphics/StateValidation.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Platform
{
	namespace
	{
		// Listed one by one because the valid filter values have gaps between them, so a range
		// test would let undefined ones through.
		constexpr std::array ourFilters = {D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_FILTER_MIN_MAG_POINT_MIP_LINEAR,
			D3D11_FILTER_MIN_POINT_MAG_LINEAR_MIP_POINT, D3D11_FILTER_MIN_POINT_MAG_MIP_LINEAR,
			D3D11_FILTER_MIN_LINEAR_MAG_MIP_POINT, D3D11_FILTER_MIN_LINEAR_MAG_POINT_MIP_LINEAR,
			D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT, D3D11_FILTER_MIN_MAG_MIP_LINEAR, D3D11_FILTER_ANISOTROPIC};
		// A comparison filter is the plain filter plus this bit, so the table needs only the plain
		// ones.
		constexpr unsigned ourComparisonBit = 0x80;

		HRESULT Check(bool anIsValid)
		{
			return anIsValid ? S_OK : E_INVALIDARG;
		}

		template <typename Enumeration>
		bool IsBetween(Enumeration aValue, Enumeration aFirst, Enumeration aLast)
		{
			return aValue >= aFirst && aValue <= aLast;
		}

		bool IsComparison(D3D11_COMPARISON_FUNC aFunction)
		{
			return IsBetween(aFunction, D3D11_COMPARISON_NEVER, D3D11_COMPARISON_ALWAYS);
		}

		bool IsBlend(D3D11_BLEND aBlend)
		{
			// Two ranges, because the enumeration skips 12 and 13 between its saturated-alpha and
			// blend-factor members.
			return IsBetween(aBlend, D3D11_BLEND_ZERO, D3D11_BLEND_SRC_ALPHA_SAT) ||
				IsBetween(aBlend, D3D11_BLEND_BLEND_FACTOR, D3D11_BLEND_INV_SRC1_ALPHA);
		}

		bool IsRenderTargetBlend(const D3D11_RENDER_TARGET_BLEND_DESC& aBlend)
		{
			// The write mask applies even with blending off, so it is tested before BlendEnable
			// can excuse the other fields.
			if (aBlend.RenderTargetWriteMask > D3D11_COLOR_WRITE_ENABLE_ALL)
			{
				return false;
			}
			return !aBlend.BlendEnable ||
				(IsBlend(aBlend.SrcBlend) && IsBlend(aBlend.DestBlend) && IsBlend(aBlend.SrcBlendAlpha) &&
					IsBlend(aBlend.DestBlendAlpha) && IsBetween(aBlend.BlendOp, D3D11_BLEND_OP_ADD, D3D11_BLEND_OP_MAX) &&
					IsBetween(aBlend.BlendOpAlpha, D3D11_BLEND_OP_ADD, D3D11_BLEND_OP_MAX));
		}

		bool IsStencilFace(const D3D11_DEPTH_STENCILOP_DESC& aFace)
		{
			return IsBetween(aFace.StencilFailOp, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_DECR) &&
				IsBetween(aFace.StencilDepthFailOp, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_DECR) &&
				IsBetween(aFace.StencilPassOp, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_DECR) && IsComparison(aFace.StencilFunc);
		}

		bool IsAddress(D3D11_TEXTURE_ADDRESS_MODE aMode)
		{
			return IsBetween(aMode, D3D11_TEXTURE_ADDRESS_WRAP, D3D11_TEXTURE_ADDRESS_MIRROR_ONCE);
		}
	}

	HRESULT CheckBlendDescription(const D3D11_BLEND_DESC& aDescription)
	{
		// Without independent blending the first entry stands for all targets, and whatever the
		// other seven hold is ignored.
		const auto* const last = aDescription.RenderTarget + (aDescription.IndependentBlendEnable ? 8 : 1);
		return Check(std::all_of(aDescription.RenderTarget, last, &IsRenderTargetBlend));
	}

	HRESULT CheckDepthStencilDescription(const D3D11_DEPTH_STENCIL_DESC& aDescription)
	{
		// The write mask must be valid even with the depth test off; only the comparison function
		// is excused then.
		const bool depthValid = IsBetween(aDescription.DepthWriteMask, D3D11_DEPTH_WRITE_MASK_ZERO, D3D11_DEPTH_WRITE_MASK_ALL) &&
			(!aDescription.DepthEnable || IsComparison(aDescription.DepthFunc));
		const bool stencilValid =
			!aDescription.StencilEnable || (IsStencilFace(aDescription.FrontFace) && IsStencilFace(aDescription.BackFace));
		return Check(depthValid && stencilValid);
	}

	HRESULT CheckRasterizerDescription(const D3D11_RASTERIZER_DESC& aDescription)
	{
		// Bad values are refused before the scissor test, so a description with both problems
		// gives E_INVALIDARG and prints nothing.
		if (!IsBetween(aDescription.FillMode, D3D11_FILL_WIREFRAME, D3D11_FILL_SOLID) ||
			!IsBetween(aDescription.CullMode, D3D11_CULL_NONE, D3D11_CULL_BACK))
		{
			return E_INVALIDARG;
		}
		if (aDescription.ScissorEnable)
		{
			std::fprintf(stderr, "Cannot create the rasterizer state: scissor rectangles are not supported on this platform.\n");
			return E_NOTIMPL;
		}
		return S_OK;
	}

	HRESULT CheckSamplerDescription(const D3D11_SAMPLER_DESC& aDescription)
	{
		const unsigned filter = aDescription.Filter;
		const bool isComparison = (filter & ourComparisonBit) != 0;
		const auto plainFilter = static_cast<D3D11_FILTER>(filter & ~ourComparisonBit);
		const bool isAnisotropic = plainFilter == D3D11_FILTER_ANISOTROPIC;
		// The upper limit on MaxAnisotropy holds for all filters, but zero is refused only for an
		// anisotropic one. Filter 0xD5, for example, splits into the comparison bit and 0x55, the
		// anisotropic filter, so it needs both a MaxAnisotropy of at least 1 and a valid
		// comparison function.
		return Check(std::find(ourFilters.begin(), ourFilters.end(), plainFilter) != ourFilters.end() &&
			IsAddress(aDescription.AddressU) && IsAddress(aDescription.AddressV) && IsAddress(aDescription.AddressW) &&
			aDescription.MaxAnisotropy <= D3D11_MAX_MAXANISOTROPY && (!isAnisotropic || aDescription.MaxAnisotropy >= 1) &&
			(!isComparison || IsComparison(aDescription.ComparisonFunc)));
	}
}
