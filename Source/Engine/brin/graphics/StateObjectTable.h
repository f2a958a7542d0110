#pragma once

#include "Engine/brin/graphics/RenderState.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <array>

namespace Vesk
{
	// The device's fixed-function state objects, one for each value of the render state's
	// enumerations, made once on the engine's device.
	class StateObjectTable
	{
	public:
		// False at the first object the device refuses.
		bool Create();

		ID3D11BlendState* GetBlendState(BlendState aState) const;
		// Null for ReadWrite: binding nothing restores the device's default depth test.
		ID3D11DepthStencilState* GetDepthStencilState(DepthStencilState aState) const;
		ID3D11RasterizerState* GetRasterizerState(RasterizerState aState) const;
		// The samplers as one table indexed by filter * 3 + address mode.
		ID3D11SamplerState* GetSampler(uint32_t anIndex) const;

		static uint32_t GetSamplerIndex(SamplerFilter aFilter, SamplerAddressMode anAddressMode);

	private:
		std::array<Microsoft::WRL::ComPtr<ID3D11SamplerState>, SamplerFilterCount * SamplerAddressModeCount> mySamplers;
		std::array<Microsoft::WRL::ComPtr<ID3D11DepthStencilState>, DepthStencilStateCount> myDepthStencilStates;
		std::array<Microsoft::WRL::ComPtr<ID3D11RasterizerState>, RasterizerStateCount> myRasterizerStates;
		std::array<Microsoft::WRL::ComPtr<ID3D11BlendState>, BlendStateCount> myBlendStates;
	};
}
