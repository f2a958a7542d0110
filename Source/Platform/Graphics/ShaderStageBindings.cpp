/*
 * Keeps one shader stage's resources by slot and turns them into GL bindings. Constant buffers are
 * bound as soon as they are set, since their binding point depends on stage and slot alone. Views
 * and samplers wait for Prepare, because the program decides which slots pair up on which texture
 * unit; a changed slot clears the flag that lets Prepare return early.
 */
#include "Platform/Graphics/ShaderStageBindings.h"

#include "Platform/Graphics/ImplementationOf.h"

#include <epoxy/gl.h>

namespace Platform
{
	namespace
	{
		template <typename Implementation, typename Interface, std::size_t SlotCount>
		bool Store(std::array<Microsoft::WRL::ComPtr<Implementation>, SlotCount>& aSlots, UINT aStartSlot, UINT aCount,
			Interface* const* anObjects)
		{
			CU_ASSERT(aStartSlot <= SlotCount && aCount <= SlotCount - aStartSlot && "The slots lie past the last one");
			bool changed = false;
			for (UINT index = 0; index < aCount; ++index)
			{
				// A null array empties the slots in the range.
				Implementation* const object = ImplementationOf<Implementation>(anObjects != nullptr ? anObjects[index] : nullptr);
				changed = changed || aSlots[aStartSlot + index].Get() != object;
				aSlots[aStartSlot + index] = object;
			}
			return changed;
		}
	}

	ShaderStageBindings::ShaderStageBindings(ShaderStage aStage)
		: myStage(aStage)
	{
	}

	void ShaderStageBindings::SetConstantBuffers(UINT aStartSlot, UINT aCount, ID3D11Buffer* const* aBuffers)
	{
		Store(myConstantBuffers, aStartSlot, aCount, aBuffers);
		for (UINT slot = aStartSlot; slot < aStartSlot + aCount; ++slot)
		{
			const Buffer* const buffer = myConstantBuffers[slot].Get();
			glBindBufferBase(GL_UNIFORM_BUFFER, UniformBlockBinding(myStage, slot), buffer != nullptr ? buffer->GetGlBuffer() : 0);
		}
	}

	void ShaderStageBindings::SetViews(UINT aStartSlot, UINT aCount, ID3D11ShaderResourceView* const* aViews)
	{
		// Store stands first so that it runs even when the flag is already false; the other way
		// round, && would skip it and lose the views.
		myIsPrepared = !Store(myViews, aStartSlot, aCount, aViews) && myIsPrepared;
	}

	void ShaderStageBindings::SetSamplers(UINT aStartSlot, UINT aCount, ID3D11SamplerState* const* aSamplers)
	{
		myIsPrepared = !Store(mySamplers, aStartSlot, aCount, aSamplers) && myIsPrepared;
	}

	void ShaderStageBindings::Clear()
	{
		SetConstantBuffers(0, static_cast<UINT>(myConstantBuffers.size()), nullptr);
		SetViews(0, static_cast<UINT>(myViews.size()), nullptr);
		SetSamplers(0, static_cast<UINT>(mySamplers.size()), nullptr);
	}

	void ShaderStageBindings::Prepare(const std::shared_ptr<GlProgram>& aProgram, const EmptySlotObjects& anEmptySlot)
	{
		// The pairing belongs to the program, so another program needs a new pass even with
		// unchanged slots.
		if (myIsPrepared && myPreparedProgram == aProgram)
		{
			return;
		}
		for (const ProgramSampler& pair : aProgram->GetSamplers())
		{
			const ShaderResourceView* const view = myViews[pair.textureSlot].Get();
			const SamplerState* const sampler = mySamplers[pair.samplerSlot].Get();
			// An empty slot gets the caller's empty-slot objects, so the unit does not keep an
			// earlier binding.
			glBindTextureUnit(pair.unit, view != nullptr ? view->GetImage().texture->value : anEmptySlot.texture);
			glBindSampler(pair.unit, sampler != nullptr ? sampler->GetGlSampler() : anEmptySlot.sampler);
		}
		myPreparedProgram = aProgram;
		myIsPrepared = true;
	}
}
