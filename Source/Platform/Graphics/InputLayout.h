#pragma once

#include "Platform/Graphics/ComObject.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/VertexFormat.h"

#include <string>
#include <vector>

namespace Platform
{
	// GL offers 16 vertex-buffer bindings where Direct3D has 32 slots.
	inline constexpr UINT GlVertexBufferSlotCount = 16;

	// One element as the vertex attributes read it: offsets resolved, semantic in capitals.
	struct VertexElement
	{
		std::string semantic;
		UINT semanticIndex = 0;
		UINT slot = 0;
		UINT offset = 0;
		VertexFormat format;
		// The vertex-buffer divisor: 0 steps per vertex, N every N instances.
		UINT stepRate = 0;
	};

	class InputLayout final : public ComObject<ID3D11InputLayout>
	{
	public:
		// Checks the elements as Direct3D does (E_INVALIDARG); refuses slots past GL's bindings
		// (E_NOTIMPL, with the cause on the error stream).
		static HRESULT Create(const D3D11_INPUT_ELEMENT_DESC* anElements, UINT anElementCount, InputLayout** anInputLayout);

		// The element of that semantic and index, or null. The semantic in capitals.
		const VertexElement* Find(const std::string& aSemantic, UINT aSemanticIndex) const;
		const std::vector<VertexElement>& GetElements() const { return myElements; }

	private:
		explicit InputLayout(std::vector<VertexElement> anElements);

		std::vector<VertexElement> myElements;
	};

	std::string ToCapitals(std::string aText);
}
