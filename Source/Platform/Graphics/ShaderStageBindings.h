#pragma once

#include "Platform/Graphics/Buffer.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/SamplerState.h"
#include "Platform/Graphics/TextureView.h"

#include <array>
#include <memory>

namespace Platform
{
	// What a program samples from an empty slot: an all-zero texture, as Direct3D reads from an
	// unbound view, and Direct3D's default sampler.
	struct EmptySlotObjects
	{
		unsigned texture = 0;
		unsigned sampler = 0;
	};

	// The constant buffers, shader-resource views and samplers of one shader stage. Constant
	// buffers reach their uniform-block bindings at once; views and samplers reach the texture
	// units of the stage's program, paired as its sampler uniforms say, when it prepares to draw.
	// Render thread only.
	class ShaderStageBindings
	{
	public:
		explicit ShaderStageBindings(ShaderStage aStage);

		void SetConstantBuffers(UINT aStartSlot, UINT aCount, ID3D11Buffer* const* aBuffers);
		void SetViews(UINT aStartSlot, UINT aCount, ID3D11ShaderResourceView* const* aViews);
		void SetSamplers(UINT aStartSlot, UINT aCount, ID3D11SamplerState* const* aSamplers);
		void Clear();

		// Binds the textures and samplers the program samples, when they or the program changed.
		void Prepare(const std::shared_ptr<GlProgram>& aProgram, const EmptySlotObjects& anEmptySlot);

	private:
		ShaderStage myStage;
		std::array<Microsoft::WRL::ComPtr<Buffer>, D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT> myConstantBuffers;
		std::array<Microsoft::WRL::ComPtr<ShaderResourceView>, D3D11_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT> myViews;
		std::array<Microsoft::WRL::ComPtr<SamplerState>, D3D11_COMMONSHADER_SAMPLER_SLOT_COUNT> mySamplers;
		std::shared_ptr<GlProgram> myPreparedProgram;
		bool myIsPrepared = false;
	};
}
