#pragma once

#include "Platform/Graphics/Buffer.h"
#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/GlProgram.h"
#include "Platform/Graphics/InputLayout.h"

#include <array>
#include <bitset>
#include <memory>

namespace Platform
{
	// The input assembler as one GL vertex array: the bound vertex and index buffers, and the
	// attributes an input layout and a vertex program make together. Each input the program reads
	// is fed by the layout's element of the semantic its name states; elements no input reads stay
	// unbound, so a layout may name more elements than GL has attributes. Render thread only.
	class GlVertexInput
	{
	public:
		explicit GlVertexInput(const std::shared_ptr<GlWorkQueue>& aQueue);

		void SetLayout(InputLayout* aLayout);
		void SetVertexBuffer(UINT aSlot, Buffer* aBuffer, UINT aStride, UINT anOffset);
		void SetIndexBuffer(Buffer* aBuffer, DXGI_FORMAT aFormat, UINT anOffset);
		void Clear();

		// Sets up the attributes for the program when it or the layout changed.
		void Prepare(const std::shared_ptr<GlProgram>& aVertexProgram);

		bool HasIndexBuffer() const { return myIndexBuffer != nullptr; }
		unsigned GetIndexType() const { return myIndexType; }
		// The byte offset of the index at aStartIndex.
		std::size_t GetIndexOffset(UINT aStartIndex) const;

	private:
		void Attach(unsigned aLocation, const VertexElement& anElement);

		std::shared_ptr<GlName> myVertexArray;
		Microsoft::WRL::ComPtr<InputLayout> myLayout;
		std::array<Microsoft::WRL::ComPtr<Buffer>, GlVertexBufferSlotCount> myVertexBuffers;
		Microsoft::WRL::ComPtr<Buffer> myIndexBuffer;
		unsigned myIndexType = 0;
		UINT myIndexSize = 0;
		UINT myIndexOffset = 0;
		std::shared_ptr<GlProgram> myPreparedProgram;
		bool myIsPrepared = false;
		std::bitset<32> myEnabledLocations;
	};
}
