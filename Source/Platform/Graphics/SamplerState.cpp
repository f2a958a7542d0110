/*
 * Answers GetDesc from a stored copy while creation of the GL sampler waits in the queue.
 */
#include "Platform/Graphics/SamplerState.h"

#include "Platform/Graphics/GlStateApplication.h"

#include <epoxy/gl.h>

namespace Platform
{
	SamplerState::SamplerState(const D3D11_SAMPLER_DESC& aDescription, const std::shared_ptr<GlWorkQueue>& aQueue)
		: myDescription(aDescription)
		, myGlSampler(MakeGlName(aQueue, &DeleteGlSampler))
	{
		// The closure holds the name and a copy of the description, so it can outlive this object.
		aQueue->Post(
			[sampler = myGlSampler, aDescription]()
			{
				glCreateSamplers(1, &sampler->value);
				ConfigureSampler(sampler->value, aDescription);
			});
	}

	void SamplerState::GetDesc(D3D11_SAMPLER_DESC* aDescription)
	{
		*aDescription = myDescription;
	}
}
