/*
 * Turns a Direct3D texture description into a GL texture in two stages. Create checks the
 * description, picks the storage format and copies the caller's texels; the GL calls then go to
 * the work queue as one closure. The texture object and the closure share the holder of the GL
 * name, so the object can be handed out, and further work posted against it, before the name has a
 * value. Running out of GL memory is reported only on the error stream, as the closure has no way
 * to change Create's result.
 */
#include "Platform/Graphics/Texture2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Platform
{
	namespace
	{
		// Owns its bytes, so the queued upload does not depend on the caller's memory.
		struct LevelTexels
		{
			UINT level;
			std::vector<std::uint8_t> bytes;
		};

		// Unordered access is accepted for the textures that ask for it, though no view offers it.
		constexpr UINT ourBindFlags = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET | D3D11_BIND_DEPTH_STENCIL |
			D3D11_BIND_UNORDERED_ACCESS;
		constexpr UINT ourMiscFlags = D3D11_RESOURCE_MISC_GENERATE_MIPS;
		// Both bindings are required of a texture that asks for mip generation; either one alone
		// is refused.
		constexpr UINT ourMipGenerationBinding = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET;

		HRESULT Refuse(const char* aWhat, unsigned aValue)
		{
			std::fprintf(stderr, "Cannot create the texture: %s %u is not supported on this platform.\n", aWhat, aValue);
			return E_NOTIMPL;
		}

		UINT FullMipCount(UINT aWidth, UINT aHeight)
		{
			UINT count = 1;
			// Counts the halvings of the longer side down to 1, plus the full-size level: 1024 by
			// 256 gives 11, and 5 by 3 goes 5, 2, 1 and gives 3.
			for (UINT size = std::max(aWidth, aHeight); size > 1; size /= 2)
			{
				++count;
			}
			return count;
		}

		HRESULT CheckUsage(const D3D11_TEXTURE2D_DESC& aDescription, bool aHasInitialData)
		{
			// Expects MipLevels to be resolved already. A dynamic 1 by 1 texture that asked for 0
			// levels arrives here with 1 and passes, while a larger one arrives with its full
			// chain and is refused.
			switch (aDescription.Usage)
			{
			case D3D11_USAGE_DEFAULT:
				return aDescription.CPUAccessFlags == 0 ? S_OK : E_INVALIDARG;
			case D3D11_USAGE_IMMUTABLE:
				return aDescription.CPUAccessFlags == 0 && aHasInitialData ? S_OK : E_INVALIDARG;
			case D3D11_USAGE_DYNAMIC:
				return aDescription.CPUAccessFlags == D3D11_CPU_ACCESS_WRITE && aDescription.MipLevels == 1 &&
						(aDescription.BindFlags & (D3D11_BIND_RENDER_TARGET | D3D11_BIND_DEPTH_STENCIL)) == 0
					? S_OK
					: E_INVALIDARG;
			case D3D11_USAGE_STAGING:
				return Refuse("texture usage", aDescription.Usage);
			}
			// Reached only by a usage value outside the enumeration.
			return E_INVALIDARG;
		}

		// The GL storage for the description, or 0 when the format cannot be bound as asked.
		unsigned ChooseStorage(const D3D11_TEXTURE2D_DESC& aDescription, const FormatInfo& aFormat)
		{
			const bool depthBound = (aDescription.BindFlags & D3D11_BIND_DEPTH_STENCIL) != 0;
			const bool colorBound = (aDescription.BindFlags & D3D11_BIND_RENDER_TARGET) != 0;
			// One texture cannot be bound as both depth and colour, and a colour target needs an
			// uncompressed colour storage.
			if ((depthBound && colorBound) || (colorBound && (aFormat.colorStorage == 0 || aFormat.IsCompressed())))
			{
				return 0;
			}
			// Where a format has both storages, the binding decides: depth storage if bound as
			// depth, otherwise colour. A format without colour storage falls back to depth even
			// when it is only sampled.
			return depthBound || aFormat.colorStorage == 0 ? aFormat.depthStorage : aFormat.colorStorage;
		}

		// Copies the caller's texels now: they need to live only as long as the call.
		HRESULT CopyInitialData(const D3D11_TEXTURE2D_DESC& aDescription, const FormatInfo& aFormat,
			const D3D11_SUBRESOURCE_DATA* anInitialData, std::vector<LevelTexels>& aLevels)
		{
			// The caller's array needs one entry per level, counting the levels that a request for
			// 0 was expanded to: 256 by 256 then needs nine.
			for (UINT level = 0; level < aDescription.MipLevels; ++level)
			{
				const D3D11_SUBRESOURCE_DATA& data = anInitialData[level];
				// Each side stops at 1 once shifted away: level 2 of an 8 by 2 texture measures 2
				// by 1.
				const LevelBytes size =
					MeasureLevel(aFormat, std::max(aDescription.Width >> level, 1u), std::max(aDescription.Height >> level, 1u));
				// The pitch may be larger than a row, for padding, but not smaller. A failure here
				// can leave earlier levels in the list, which Create then discards.
				if (data.pSysMem == nullptr || data.SysMemPitch < size.rowBytes)
				{
					return E_INVALIDARG;
				}
				aLevels.push_back(LevelTexels{level, CopyRows(data.pSysMem, data.SysMemPitch, size)});
			}
			return S_OK;
		}

		void PostCreation(GlWorkQueue& aQueue, const D3D11_TEXTURE2D_DESC& aDescription, const FormatInfo& aFormat,
			unsigned aStorage, const std::shared_ptr<GlName>& aTexture, std::vector<LevelTexels> aLevels)
		{
			// The description and texels travel by value, but the format only by address, so the
			// format entry must outlive the queued work.
			aQueue.Post(
				[description = aDescription, format = &aFormat, aStorage, texture = aTexture, levels = std::move(aLevels)]()
				{
					glCreateTextures(GL_TEXTURE_2D, 1, &texture->value);
					// Allocates all levels at once with a fixed size and format, which is also
					// what GL demands of a texture before a view can be made of it.
					glTextureStorage2D(texture->value, static_cast<GLsizei>(description.MipLevels), aStorage,
						static_cast<GLsizei>(description.Width), static_cast<GLsizei>(description.Height));
					if (glGetError() == GL_OUT_OF_MEMORY)
					{
						std::fprintf(stderr, "Out of memory for a texture of %u by %u texels.\n", description.Width,
							description.Height);
						// Without storage there is nothing to upload into, so the texels are
						// dropped.
						return;
					}
					// Level numbers start at 0, so a texture with one level gets a maximum of 0.
					glTextureParameteri(texture->value, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(description.MipLevels) - 1);
					for (const LevelTexels& texels : levels)
					{
						const D3D11_BOX whole{0, 0, 0, std::max(description.Width >> texels.level, 1u),
							std::max(description.Height >> texels.level, 1u), 1};
						UploadTexels(texture->value, *format, texels.level, whole, texels.bytes);
					}
				});
		}
	}

	std::vector<std::uint8_t> CopyRows(const void* aSource, std::size_t aSourcePitch, const LevelBytes& aSize)
	{
		std::vector<std::uint8_t> bytes(aSize.Total());
		for (std::uint32_t row = 0; row < aSize.rowCount; ++row)
		{
			// With rows of 12 bytes and a pitch of 16, row 2 is read from byte 32 and written to
			// byte 24. Padding after the last row is not read.
			std::memcpy(bytes.data() + row * aSize.rowBytes, static_cast<const std::uint8_t*>(aSource) + row * aSourcePitch,
				aSize.rowBytes);
		}
		return bytes;
	}

	void UploadTexels(unsigned aTexture, const FormatInfo& aFormat, UINT aLevel, const D3D11_BOX& aBox,
		const std::vector<std::uint8_t>& aBytes)
	{
		const GLint level = static_cast<GLint>(aLevel);
		const GLint left = static_cast<GLint>(aBox.left);
		const GLint top = static_cast<GLint>(aBox.top);
		// The right and bottom edges lie just outside the box, so plain differences give its size.
		const GLsizei width = static_cast<GLsizei>(aBox.right - aBox.left);
		const GLsizei height = static_cast<GLsizei>(aBox.bottom - aBox.top);
		if (aFormat.IsCompressed())
		{
			// Compressed blocks are passed in the storage format itself with their total size,
			// since no pixel layout describes them.
			glCompressedTextureSubImage2D(aTexture, level, left, top, width, height, aFormat.colorStorage,
				static_cast<GLsizei>(aBytes.size()), aBytes.data());
		}
		else
		{
			// No row length is passed, so GL works it out from the width and the context's unpack
			// settings, which must suit tightly packed rows.
			glTextureSubImage2D(aTexture, level, left, top, width, height, aFormat.uploadFormat, aFormat.uploadType, aBytes.data());
		}
	}

	HRESULT Texture2D::Create(const D3D11_TEXTURE2D_DESC& aDescription, const D3D11_SUBRESOURCE_DATA* anInitialData,
		const std::shared_ptr<GlWorkQueue>& aQueue, Texture2D** aTexture)
	{
		// A copy, because a MipLevels of 0 is replaced by the real count; this copy is stored and
		// is what GetDesc returns.
		D3D11_TEXTURE2D_DESC description = aDescription;
		if (description.Width == 0 || description.Height == 0 || description.Width > D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION ||
			description.Height > D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION || description.ArraySize == 0 ||
			(description.BindFlags & ~ourBindFlags) != 0)
		{
			return E_INVALIDARG;
		}
		// Must come before CheckUsage and CopyInitialData, which both read the resolved count. A
		// 1024 by 512 texture has at most 11 levels, so asking for 12 is an error.
		const UINT fullMipCount = FullMipCount(description.Width, description.Height);
		description.MipLevels = description.MipLevels == 0 ? fullMipCount : description.MipLevels;
		if (description.MipLevels > fullMipCount)
		{
			return E_INVALIDARG;
		}
		if (const HRESULT usage = CheckUsage(description, anInitialData != nullptr); FAILED(usage))
		{
			return usage;
		}
		const FormatInfo* const format = FindFormat(description.Format);
		if (format == nullptr)
		{
			return Refuse("texture format", description.Format);
		}
		if (description.ArraySize != 1)
		{
			return Refuse("texture array size", description.ArraySize);
		}
		if (description.SampleDesc.Count != 1 || description.SampleDesc.Quality != 0)
		{
			return Refuse("sample count", description.SampleDesc.Count);
		}
		if ((description.MiscFlags & ~ourMiscFlags) != 0)
		{
			return Refuse("misc flag set", description.MiscFlags);
		}
		const bool generatesMips = (description.MiscFlags & D3D11_RESOURCE_MISC_GENERATE_MIPS) != 0;
		const unsigned storage = ChooseStorage(description, *format);
		if (storage == 0 || (generatesMips && (description.BindFlags & ourMipGenerationBinding) != ourMipGenerationBinding))
		{
			return E_INVALIDARG;
		}
		std::vector<LevelTexels> levels;
		if (anInitialData != nullptr)
		{
			// Texels are taken only for colour storage, even when the format could be stored
			// either way.
			if (!format->TakesTexels() || storage == format->depthStorage)
			{
				return Refuse("initial data for depth format", description.Format);
			}
			if (const HRESULT copied = CopyInitialData(description, *format, anInitialData, levels); FAILED(copied))
			{
				return copied;
			}
		}
		// A null output asks only whether the description is valid. S_FALSE answers yes, after all
		// checks and before anything is created or posted.
		if (aTexture == nullptr)
		{
			return S_FALSE;
		}
		// The closure gets its own share of the name holder, so the name stays usable there even
		// if the texture object is released before the work runs.
		std::shared_ptr<GlName> glTexture = MakeGlName(aQueue, &DeleteGlTexture);
		PostCreation(*aQueue, description, *format, storage, glTexture, std::move(levels));
		*aTexture = new Texture2D(description, *format, storage, std::move(glTexture));
		return S_OK;
	}

	Texture2D::Texture2D(const D3D11_TEXTURE2D_DESC& aDescription, const FormatInfo& aFormat, unsigned aStorage,
		std::shared_ptr<GlName> aGlTexture)
		: myDescription(aDescription)
		, myFormat(&aFormat)
		, myStorage(aStorage)
		, myGlTexture(std::move(aGlTexture))
	{
	}

	void Texture2D::GetType(D3D11_RESOURCE_DIMENSION* aDimension)
	{
		*aDimension = D3D11_RESOURCE_DIMENSION_TEXTURE2D;
	}

	void Texture2D::GetDesc(D3D11_TEXTURE2D_DESC* aDescription)
	{
		*aDescription = myDescription;
	}

	bool Texture2D::IsDepthStorage() const
	{
		// Create refuses a storage of 0, so a format with no depth storage cannot match here by
		// accident.
		return myStorage == myFormat->depthStorage;
	}

	UINT Texture2D::GetLevelWidth(UINT aLevel) const
	{
		// A width of 640 gives 80 at level 3 and 1 from level 9 on. The level must be one the
		// texture has, as a shift by 32 or more is undefined.
		return std::max(myDescription.Width >> aLevel, 1u);
	}

	UINT Texture2D::GetLevelHeight(UINT aLevel) const
	{
		return std::max(myDescription.Height >> aLevel, 1u);
	}
}
