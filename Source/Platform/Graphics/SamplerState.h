#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/GlName.h"

#include <memory>

namespace Platform
{
	// A sampler: its description at once, its GL sampler object once the render thread ran the
	// work posted at creation.
	class SamplerState final : public ComObject<ID3D11SamplerState>
	{
	public:
		SamplerState(const D3D11_SAMPLER_DESC& aDescription, const std::shared_ptr<GlWorkQueue>& aQueue);

		void GetDesc(D3D11_SAMPLER_DESC* aDescription) override;

		unsigned GetGlSampler() const { return myGlSampler->value; }

	private:
		D3D11_SAMPLER_DESC myDescription;
		std::shared_ptr<GlName> myGlSampler;
	};
}
