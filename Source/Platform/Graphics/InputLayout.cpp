/*
 * Turns Direct3D's input element descriptions into a checked list of vertex elements. Create
 * passes the descriptions in order through Resolve, which shares one table of slot uses among
 * them, so an element's offset and validity can depend on those before it. The first failure ends
 * the call with no layout made. Find later looks elements up by the capitalised semantic stored
 * here.
 */
#include "Platform/Graphics/InputLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

namespace Platform
{
	namespace
	{
		struct SlotUse
		{
			bool isUsed = false;
			D3D11_INPUT_CLASSIFICATION classification = D3D11_INPUT_PER_VERTEX_DATA;
			UINT stepRate = 0;
			UINT nextOffset = 0;
		};

		using SlotUses = std::array<SlotUse, D3D11_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT>;

		// Direct3D has every element of a slot step alike.
		bool JoinSlot(SlotUse& aSlot, const D3D11_INPUT_ELEMENT_DESC& anElement)
		{
			// The first element to name a slot sets its stepping; later ones must match it.
			if (aSlot.isUsed)
			{
				return aSlot.classification == anElement.InputSlotClass && aSlot.stepRate == anElement.InstanceDataStepRate;
			}
			aSlot = SlotUse{true, anElement.InputSlotClass, anElement.InstanceDataStepRate, 0};
			return true;
		}

		std::optional<VertexElement> Resolve(const D3D11_INPUT_ELEMENT_DESC& anElement, SlotUses& aSlots)
		{
			const VertexFormat* const format = FindVertexFormat(anElement.Format);
			const bool isPerVertex = anElement.InputSlotClass == D3D11_INPUT_PER_VERTEX_DATA;
			// The order matters: the slot number is checked before JoinSlot's argument indexes the
			// table with it.
			if (anElement.SemanticName == nullptr || *anElement.SemanticName == '\0' || format == nullptr ||
				anElement.InputSlot >= aSlots.size() ||
				(!isPerVertex && anElement.InputSlotClass != D3D11_INPUT_PER_INSTANCE_DATA) ||
				(isPerVertex && anElement.InstanceDataStepRate != 0) || !JoinSlot(aSlots[anElement.InputSlot], anElement))
			{
				return std::nullopt;
			}
			SlotUse& slot = aSlots[anElement.InputSlot];
			// An appended element starts where the one declared before it in the same slot ended:
			// after 12 bytes at offset 0 it lands at 12. An explicit offset moves that mark too.
			const UINT offset =
				anElement.AlignedByteOffset == D3D11_APPEND_ALIGNED_ELEMENT ? slot.nextOffset : anElement.AlignedByteOffset;
			slot.nextOffset = offset + format->byteCount;
			return VertexElement{ToCapitals(anElement.SemanticName), anElement.SemanticIndex, anElement.InputSlot, offset, *format,
				isPerVertex ? 0 : anElement.InstanceDataStepRate};
		}
	}

	std::string ToCapitals(std::string aText)
	{
		// The cast is needed because std::toupper is undefined for negative char values.
		std::transform(aText.begin(), aText.end(), aText.begin(),
			[](char aCharacter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(aCharacter))); });
		return aText;
	}

	HRESULT InputLayout::Create(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT anElementCount, InputLayout** anInputLayout)
	{
		if ((anElements == nullptr && anElementCount != 0) || anElementCount > D3D11_IA_VERTEX_INPUT_STRUCTURE_ELEMENT_COUNT)
		{
			return E_INVALIDARG;
		}
		SlotUses slots;
		std::vector<VertexElement> elements;
		for (UINT index = 0; index < anElementCount; ++index)
		{
			std::optional<VertexElement> element = Resolve(anElements[index], slots);
			// Semantics are already in capitals here, so "Position" 0 and "POSITION" 0 clash as
			// duplicates.
			if (!element || std::any_of(elements.begin(), elements.end(), [&element](const VertexElement& anOther)
								{ return anOther.semantic == element->semantic && anOther.semanticIndex == element->semanticIndex; }))
			{
				return E_INVALIDARG;
			}
			// Slots 16 to 31 are valid in Direct3D, so they get past Resolve and are refused here.
			if (element->slot >= GlVertexBufferSlotCount)
			{
				std::fprintf(stderr, "Cannot create the input layout: vertex-buffer slot %u is not supported on this platform.\n",
					element->slot);
				return E_NOTIMPL;
			}
			elements.push_back(std::move(*element));
		}
		// Without an output pointer the call only validates, and S_FALSE says the elements passed.
		if (anInputLayout == nullptr)
		{
			return S_FALSE;
		}
		*anInputLayout = new InputLayout(std::move(elements));
		return S_OK;
	}

	InputLayout::InputLayout(std::vector<VertexElement> anElements)
		: myElements(std::move(anElements))
	{
	}

	const VertexElement* InputLayout::Find(const std::string& aSemantic, UINT aSemanticIndex) const
	{
		const auto found = std::find_if(myElements.begin(), myElements.end(), [&](const VertexElement& anElement)
			{ return anElement.semantic == aSemantic && anElement.semanticIndex == aSemanticIndex; });
		return found != myElements.end() ? &*found : nullptr;
	}
}
