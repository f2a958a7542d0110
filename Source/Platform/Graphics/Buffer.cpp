/*
 * Checks a buffer description, then splits creation in two: the Buffer object returns at once,
 * while a job on the GlWorkQueue makes the GL buffer and fills in the shared GlName. Map, Unmap
 * and Update use that name directly, so the creation job must have run before Unmap or Update.
 * Dynamic buffers change through Map and Unmap, default ones through Update, and immutable ones
 * keep their initial bytes.
 */
#include "Platform/Graphics/Buffer.h"

#include <epoxy/gl.h>

#include <cstring>

namespace Platform
{
	namespace
	{
		// Buffers serve as vertices, indices or constants; no view of a buffer exists on this platform.
		constexpr UINT ourBindFlags = D3D11_BIND_VERTEX_BUFFER | D3D11_BIND_INDEX_BUFFER | D3D11_BIND_CONSTANT_BUFFER;
		// Constant buffers count in 16-byte elements: 4096 of them make 65536 bytes.
		constexpr UINT ourLargestConstantBuffer = D3D11_REQ_CONSTANT_BUFFER_ELEMENT_COUNT * 16;

		// A constant buffer may have no other bind flag and needs a multiple of 16 bytes: 80
		// passes, 72 does not. Usage then decides the CPU access flags, and staging buffers are
		// refused.
		bool IsValid(const D3D11_BUFFER_DESC& aDescription, bool aHasInitialData)
		{
			if (aDescription.ByteWidth == 0 || aDescription.BindFlags == 0 || (aDescription.BindFlags & ~ourBindFlags) != 0 ||
				aDescription.MiscFlags != 0)
			{
				return false;
			}
			if ((aDescription.BindFlags & D3D11_BIND_CONSTANT_BUFFER) != 0 &&
				(aDescription.BindFlags != D3D11_BIND_CONSTANT_BUFFER || aDescription.ByteWidth % 16 != 0 ||
					aDescription.ByteWidth > ourLargestConstantBuffer))
			{
				return false;
			}
			switch (aDescription.Usage)
			{
			case D3D11_USAGE_DEFAULT:
				return aDescription.CPUAccessFlags == 0;
			case D3D11_USAGE_IMMUTABLE:
				return aDescription.CPUAccessFlags == 0 && aHasInitialData;
			case D3D11_USAGE_DYNAMIC:
				return aDescription.CPUAccessFlags == D3D11_CPU_ACCESS_WRITE;
			case D3D11_USAGE_STAGING:
				return false;
			}
			return false;
		}

		void PostCreation(GlWorkQueue& aQueue, const D3D11_BUFFER_DESC& aDescription, const std::shared_ptr<GlName>& aBuffer,
			std::vector<std::uint8_t> anInitialBytes)
		{
			// The job owns copies of the description and bytes and shares the name, so it does not
			// depend on the Buffer or the caller's memory still existing when it runs.
			aQueue.Post(
				[description = aDescription, buffer = aBuffer, bytes = std::move(anInitialBytes)]()
				{
					glCreateBuffers(1, &buffer->value);
					const void* const data = bytes.empty() ? nullptr : bytes.data();
					const GLsizeiptr size = description.ByteWidth;
					if (description.Usage == D3D11_USAGE_DYNAMIC)
					{
						// Unmap calls glNamedBufferData again, which GL refuses on a buffer made
						// with glNamedBufferStorage, so dynamic buffers need this mutable kind.
						glNamedBufferData(buffer->value, size, data, GL_STREAM_DRAW);
					}
					else
					{
						// Without this flag GL rejects the glNamedBufferSubData call in Update;
						// immutable buffers go without it.
						const GLbitfield flags = description.Usage == D3D11_USAGE_DEFAULT ? GL_DYNAMIC_STORAGE_BIT : 0;
						glNamedBufferStorage(buffer->value, size, data, flags);
					}
				});
		}
	}

	HRESULT Buffer::Create(const D3D11_BUFFER_DESC& aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		const std::shared_ptr<GlWorkQueue>& aQueue, Buffer** aBuffer)
	{
		if (!IsValid(aDescription, anInitialData != nullptr) || (anInitialData != nullptr && anInitialData->pSysMem == nullptr))
		{
			return E_INVALIDARG;
		}
		if (aBuffer == nullptr)
		{
			// As in Direct3D, a null output only asks whether the description is valid, so nothing
			// is created.
			return S_FALSE;
		}
		std::vector<std::uint8_t> initialBytes;
		if (anInitialData != nullptr)
		{
			const auto* const source = static_cast<const std::uint8_t*>(anInitialData->pSysMem);
			// Copied now because the job may run after the caller has freed its data.
			initialBytes.assign(source, source + aDescription.ByteWidth);
		}
		std::shared_ptr<GlName> glBuffer = MakeGlName(aQueue, &DeleteGlBuffer);
		PostCreation(*aQueue, aDescription, glBuffer, std::move(initialBytes));
		*aBuffer = new Buffer(aDescription, std::move(glBuffer));
		return S_OK;
	}

	Buffer::Buffer(const D3D11_BUFFER_DESC& aDescription, std::shared_ptr<GlName> aGlBuffer)
		: myDescription(aDescription)
		, myGlBuffer(std::move(aGlBuffer))
	{
	}

	void Buffer::GetType(D3D11_RESOURCE_DIMENSION* aDimension)
	{
		*aDimension = D3D11_RESOURCE_DIMENSION_BUFFER;
	}

	void Buffer::GetDesc(D3D11_BUFFER_DESC* aDescription)
	{
		*aDescription = myDescription;
	}

	void* Buffer::Map()
	{
		if (myDescription.Usage != D3D11_USAGE_DYNAMIC || myIsMapped)
		{
			return nullptr;
		}
		// The size never changes, so only the first Map allocates.
		myMappedBytes.resize(myDescription.ByteWidth);
		myIsMapped = true;
		return myMappedBytes.data();
	}

	void Buffer::Unmap()
	{
		if (!myIsMapped)
		{
			return;
		}
		myIsMapped = false;
		glNamedBufferData(myGlBuffer->value, myDescription.ByteWidth, myMappedBytes.data(), GL_STREAM_DRAW);
	}

	// The bytes must fit: anOffset plus their count may not pass ByteWidth, or GL rejects the
	// write.
	void Buffer::Update(UINT anOffset, const std::vector<std::uint8_t>& aBytes)
	{
		glNamedBufferSubData(myGlBuffer->value, anOffset, static_cast<GLsizeiptr>(aBytes.size()), aBytes.data());
	}
}
