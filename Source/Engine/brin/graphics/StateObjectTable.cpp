/*
 * Builds the fixed-function state objects up front and hands them out by enumeration value. Create
 * must run after the device exists and before the getters are of use, since until then every slot
 * is null. The getters return borrowed pointers: the table keeps the reference, so a caller that
 * outlives it needs its own.
 */
#include "Engine/brin/graphics/StateObjectTable.h"

#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/StateDescriptions.h"
#include "Platform/System/Assert.h"

namespace Vesk
{
	// Stops at the first failure, leaving the objects made so far in place and the later slots
	// null.
	bool StateObjectTable::Create()
	{
		for (uint32_t index = 0; index < BlendStateCount; ++index)
		{
			const D3D11_BLEND_DESC description = MakeBlendDescription(static_cast<BlendState>(index));
			// ReleaseAndGetAddressOf drops whatever the slot held, so calling Create again does
			// not leak the earlier objects.
			if (FAILED(DX11::Device->CreateBlendState(&description, myBlendStates[index].ReleaseAndGetAddressOf())))
			{
				return false;
			}
		}

		// Only this slot is filled; the others stay null, which binds as the default depth state.
		const D3D11_DEPTH_STENCIL_DESC readOnly = MakeReadOnlyDepthDescription();
		const uint32_t readOnlyIndex = static_cast<uint32_t>(DepthStencilState::ReadOnly);
		if (FAILED(DX11::Device->CreateDepthStencilState(&readOnly, myDepthStencilStates[readOnlyIndex].ReleaseAndGetAddressOf())))
		{
			return false;
		}

		for (uint32_t index = 0; index < RasterizerStateCount; ++index)
		{
			const D3D11_RASTERIZER_DESC description = MakeRasterizerDescription(static_cast<RasterizerState>(index));
			if (FAILED(DX11::Device->CreateRasterizerState(&description, myRasterizerStates[index].ReleaseAndGetAddressOf())))
			{
				return false;
			}
		}

		for (uint32_t filter = 0; filter < SamplerFilterCount; ++filter)
		{
			for (uint32_t addressMode = 0; addressMode < SamplerAddressModeCount; ++addressMode)
			{
				const D3D11_SAMPLER_DESC description =
					MakeSamplerDescription(static_cast<SamplerFilter>(filter), static_cast<SamplerAddressMode>(addressMode));
				// This index must match GetSamplerIndex, or callers would get a different sampler
				// from the one they named.
				if (FAILED(DX11::Device->CreateSamplerState(&description,
						mySamplers[filter * SamplerAddressModeCount + addressMode].ReleaseAndGetAddressOf())))
				{
					return false;
				}
			}
		}
		return true;
	}

	ID3D11BlendState* StateObjectTable::GetBlendState(BlendState aState) const
	{
		CU_ASSERT(static_cast<uint32_t>(aState) < BlendStateCount && "Unknown blend state");
		return myBlendStates[static_cast<uint32_t>(aState)].Get();
	}

	ID3D11DepthStencilState* StateObjectTable::GetDepthStencilState(DepthStencilState aState) const
	{
		CU_ASSERT(static_cast<uint32_t>(aState) < DepthStencilStateCount && "Unknown depth-stencil state");
		return myDepthStencilStates[static_cast<uint32_t>(aState)].Get();
	}

	ID3D11RasterizerState* StateObjectTable::GetRasterizerState(RasterizerState aState) const
	{
		CU_ASSERT(static_cast<uint32_t>(aState) < RasterizerStateCount && "Unknown rasterizer state");
		return myRasterizerStates[static_cast<uint32_t>(aState)].Get();
	}

	// Takes a plain index, so it checks the range itself and returns null past the end instead of
	// asserting.
	ID3D11SamplerState* StateObjectTable::GetSampler(uint32_t anIndex) const
	{
		return anIndex < mySamplers.size() ? mySamplers[anIndex].Get() : nullptr;
	}

	// The address mode varies fastest: with three modes, filter 2 and address mode 1 give 2 * 3 +
	// 1 = 7.
	uint32_t StateObjectTable::GetSamplerIndex(SamplerFilter aFilter, SamplerAddressMode anAddressMode)
	{
		CU_ASSERT(static_cast<uint32_t>(aFilter) < SamplerFilterCount && "Unknown sampler filter");
		CU_ASSERT(static_cast<uint32_t>(anAddressMode) < SamplerAddressModeCount && "Unknown sampler address mode");
		return static_cast<uint32_t>(aFilter) * SamplerAddressModeCount + static_cast<uint32_t>(anAddressMode);
	}
}
