/*
 * Keeps one GL vertex array in step with the bound buffers, input layout and vertex program.
 * Buffers go to GL as soon as they are set, but attributes need both layout and program, so
 * SetLayout only marks them stale and Prepare rebuilds them. Prepare therefore has to run after a
 * change of layout or program and before the draw.
 */
#include "Platform/Graphics/GlVertexInput.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace Platform
{
	GlVertexInput::GlVertexInput(const std::shared_ptr<GlWorkQueue>& aQueue)
		: myVertexArray(MakeGlName(aQueue, &DeleteGlVertexArray))
	{
		// Calls GL directly instead of posting work, so the constructor needs the context current.
		glCreateVertexArrays(1, &myVertexArray->value);
		glBindVertexArray(myVertexArray->value);
	}

	void GlVertexInput::SetLayout(InputLayout* aLayout)
	{
		if (aLayout != myLayout.Get())
		{
			myLayout = aLayout;
			myIsPrepared = false;
		}
	}

	void GlVertexInput::SetVertexBuffer(UINT aSlot, Buffer* aBuffer, UINT aStride, UINT anOffset)
	{
		// The reference keeps the buffer alive while the vertex array uses it. The slot is not
		// checked and must lie within the array.
		myVertexBuffers[aSlot] = aBuffer;
		glVertexArrayVertexBuffer(myVertexArray->value, aSlot, aBuffer != nullptr ? aBuffer->GetGlBuffer() : 0, anOffset,
			static_cast<GLsizei>(aStride));
	}

	void GlVertexInput::SetIndexBuffer(Buffer* aBuffer, DXGI_FORMAT aFormat, UINT anOffset)
	{
		const bool isShort = aFormat == DXGI_FORMAT_R16_UINT;
		if (aBuffer != nullptr && !isShort && aFormat != DXGI_FORMAT_R32_UINT)
		{
			std::fprintf(stderr, "The index format %u is not an index format; no index buffer is bound.\n", aFormat);
			aBuffer = nullptr;
		}
		myIndexBuffer = aBuffer;
		myIndexType = isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
		myIndexSize = isShort ? 2 : 4;
		myIndexOffset = anOffset;
		glVertexArrayElementBuffer(myVertexArray->value, aBuffer != nullptr ? aBuffer->GetGlBuffer() : 0);
	}

	void GlVertexInput::Clear()
	{
		SetLayout(nullptr);
		for (UINT slot = 0; slot < myVertexBuffers.size(); ++slot)
		{
			if (myVertexBuffers[slot] != nullptr)
			{
				SetVertexBuffer(slot, nullptr, 0, 0);
			}
		}
		SetIndexBuffer(nullptr, DXGI_FORMAT_UNKNOWN, 0);
	}

	void GlVertexInput::Prepare(const std::shared_ptr<GlProgram>& aVertexProgram)
	{
		// Comparing pointers is enough, because the reference held in myPreparedProgram keeps its
		// address from being reused by another program.
		if (myIsPrepared && myPreparedProgram == aVertexProgram)
		{
			return;
		}
		std::bitset<32> enabled;
		for (const ProgramInput& input : aVertexProgram->GetInputs())
		{
			const VertexElement* const element = myLayout != nullptr ? myLayout->Find(input.semantic, input.semanticIndex) : nullptr;
			if (element == nullptr)
			{
				std::fprintf(stderr, "The input layout has no element %s%u for the vertex shader; it reads (0, 0, 0, 1).\n",
					input.semantic.c_str(), input.semanticIndex);
				continue;
			}
			Attach(input.location, *element);
			enabled.set(input.location);
		}
		for (unsigned location = 0; location < enabled.size(); ++location)
		{
			// Switches off only what the last program used and this one does not: going from
			// locations 0, 1 and 2 to 0 and 2 disables 1.
			if (myEnabledLocations.test(location) && !enabled.test(location))
			{
				glDisableVertexArrayAttrib(myVertexArray->value, location);
			}
		}
		myEnabledLocations = enabled;
		myPreparedProgram = aVertexProgram;
		myIsPrepared = true;
	}

	std::size_t GlVertexInput::GetIndexOffset(UINT aStartIndex) const
	{
		// Widened before multiplying, so large start indices do not wrap at 32 bits. With offset
		// 12 and 2-byte indices, start index 6 lies at 12 + 6 * 2 = 24.
		return myIndexOffset + std::size_t{aStartIndex} * myIndexSize;
	}

	void GlVertexInput::Attach(unsigned aLocation, const VertexElement& anElement)
	{
		const GLuint vertexArray = myVertexArray->value;
		const VertexFormat& format = anElement.format;
		if (format.isInteger)
		{
			glVertexArrayAttribIFormat(vertexArray, aLocation, format.componentCount, format.type, anElement.offset);
		}
		else
		{
			glVertexArrayAttribFormat(vertexArray, aLocation, format.componentCount, format.type,
				format.isNormalized ? GL_TRUE : GL_FALSE, anElement.offset);
		}
		glVertexArrayAttribBinding(vertexArray, aLocation, anElement.slot);
		// The divisor belongs to the buffer slot, not the attribute, so elements sharing a slot
		// share the step rate set last. A rate of 0 advances per vertex.
		glVertexArrayBindingDivisor(vertexArray, anElement.slot, anElement.stepRate);
		glEnableVertexArrayAttrib(vertexArray, aLocation);
	}
}
