/*
 * Turns the render state's enumeration values into filled-in Direct3D 11 descriptions, without
 * touching the device or keeping any state. Each function starts from a zeroed description, so a
 * field it does not set is zero or FALSE rather than the Direct3D default.
 * StateObjectTable::Create feeds the results to the device.
 */
#include "Engine/brin/graphics/StateDescriptions.h"

namespace Vesk
{
	D3D11_BLEND_DESC MakeBlendDescription(BlendState aState)
	{
		D3D11_BLEND_DESC description{};
		// IndependentBlendEnable stays FALSE from the zeroed description, so the settings of
		// target 0 apply to every bound render target.
		D3D11_RENDER_TARGET_BLEND_DESC& target = description.RenderTarget[0];
		target.RenderTargetWriteMask = D3D11_COLOR_WRITE_ENABLE_ALL;
		if (aState == BlendState::Disabled)
		{
			// With blending off the shader's output replaces the target, so the zero factors below
			// do not turn it black.
			target.BlendEnable = FALSE;
			target.SrcBlend = D3D11_BLEND_ZERO;
			target.DestBlend = D3D11_BLEND_ZERO;
			target.BlendOp = D3D11_BLEND_OP_ADD;
			target.SrcBlendAlpha = D3D11_BLEND_ZERO;
			target.DestBlendAlpha = D3D11_BLEND_ZERO;
			target.BlendOpAlpha = D3D11_BLEND_OP_ADD;
			return description;
		}
		target.BlendEnable = TRUE;
		target.SrcBlend = D3D11_BLEND_SRC_ALPHA;
		// With source 0.8 at alpha 0.25 over 0.4, additive gives 0.2 + 0.4 = 0.6, the other blend
		// 0.2 + 0.3 = 0.5.
		target.DestBlend = aState == BlendState::AdditiveBlend ? D3D11_BLEND_ONE : D3D11_BLEND_INV_SRC_ALPHA;
		target.BlendOp = D3D11_BLEND_OP_ADD;
		target.SrcBlendAlpha = D3D11_BLEND_ONE;
		target.DestBlendAlpha = D3D11_BLEND_ONE;
		// MAX ignores the blend factors: the target keeps the larger alpha, so 0.25 drawn over 0.6
		// leaves 0.6.
		target.BlendOpAlpha = D3D11_BLEND_OP_MAX;
		return description;
	}

	D3D11_DEPTH_STENCIL_DESC MakeReadOnlyDepthDescription()
	{
		D3D11_DEPTH_STENCIL_DESC description{};
		description.DepthEnable = TRUE;
		// Depth is tested but not written, so what is drawn this way never hides later draws.
		description.DepthWriteMask = D3D11_DEPTH_WRITE_MASK_ZERO;
		description.DepthFunc = D3D11_COMPARISON_LESS;
		description.StencilEnable = FALSE;
		description.StencilReadMask = 0;
		description.StencilWriteMask = 0;
		return description;
	}

	D3D11_RASTERIZER_DESC MakeRasterizerDescription(RasterizerState aState)
	{
		const bool isWireframe = aState == RasterizerState::Wireframe || aState == RasterizerState::WireframeNoCulling;
		D3D11_RASTERIZER_DESC description{};
		description.FillMode = isWireframe ? D3D11_FILL_WIREFRAME : D3D11_FILL_SOLID;
		switch (aState)
		{
		case RasterizerState::FrontfaceCulling:
			description.CullMode = D3D11_CULL_FRONT;
			break;
		case RasterizerState::NoFaceCulling:
		case RasterizerState::WireframeNoCulling:
			description.CullMode = D3D11_CULL_NONE;
			break;
		case RasterizerState::BackfaceCulling:
		case RasterizerState::Wireframe:
			description.CullMode = D3D11_CULL_BACK;
			break;
		}
		description.FrontCounterClockwise = FALSE;
		// Must be set here, since the zeroed description would turn depth clipping off.
		description.DepthClipEnable = TRUE;
		description.MultisampleEnable = isWireframe ? FALSE : TRUE;
		return description;
	}

	D3D11_SAMPLER_DESC MakeSamplerDescription(SamplerFilter aFilter, SamplerAddressMode anAddressMode)
	{
		// The enumeration values index both tables directly, so their entries must stay in the
		// enumerations' order.
		constexpr D3D11_FILTER filters[] = { D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT,
			D3D11_FILTER_MIN_MAG_MIP_LINEAR };
		constexpr D3D11_TEXTURE_ADDRESS_MODE addressModes[] = { D3D11_TEXTURE_ADDRESS_CLAMP, D3D11_TEXTURE_ADDRESS_WRAP,
			D3D11_TEXTURE_ADDRESS_MIRROR };
		const D3D11_TEXTURE_ADDRESS_MODE addressMode = addressModes[static_cast<uint32_t>(anAddressMode)];
		D3D11_SAMPLER_DESC description{};
		description.Filter = filters[static_cast<uint32_t>(aFilter)];
		description.AddressU = addressMode;
		description.AddressV = addressMode;
		description.AddressW = addressMode;
		description.MipLODBias = 0.0f;
		description.MaxAnisotropy = 16;
		description.ComparisonFunc = D3D11_COMPARISON_ALWAYS;
		description.MinLOD = 0.0f;
		// A zero left here would hold sampling to the most detailed mip level.
		description.MaxLOD = D3D11_FLOAT32_MAX;
		return description;
	}
}
