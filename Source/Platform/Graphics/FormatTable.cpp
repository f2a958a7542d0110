/*
 * Maps the supported DXGI formats to what OpenGL needs to store and fill them, and works out the
 * bytes a texture level takes. Small constexpr builders fill in the table entries, one builder for
 * each kind of format: plain colour, block-compressed, depth-capable one-channel, and packed depth
 * and stencil. FindFormat looks an entry up, and the caller passes that entry to MeasureLevel,
 * which needs only its block side and block size. The table is constant, so the entries can be
 * read from several threads.
 */
#include "Platform/Graphics/FormatTable.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		// With a block side of 1 a block is a single texel, so the texel size serves as
		// bytesPerBlock. The depth storage of 0 marks a family that cannot hold depth.
		constexpr FormatInfo Color(DXGI_FORMAT aFamily, unsigned aStorage, unsigned anUploadFormat, unsigned anUploadType,
			std::uint32_t aBytesPerTexel, bool anIsTypeless = false)
		{
			return {aFamily, aStorage, 0, anUploadFormat, anUploadType, 1, aBytesPerTexel, anIsTypeless, false, false};
		}

		// The upload format and type stay 0 because compressed data is given to GL by its storage
		// format. TakesTexels still answers true, through the block side of 4.
		constexpr FormatInfo Blocks(DXGI_FORMAT aFamily, unsigned aStorage, std::uint32_t aBytesPerBlock, bool anIsTypeless = false)
		{
			return {aFamily, aStorage, 0, 0, 0, 4, aBytesPerBlock, anIsTypeless, false, false};
		}

		// The one-channel families that can hold depth: colour storage unless the resource is bound for depth.
		constexpr FormatInfo ourRed32{
			DXGI_FORMAT_R32_TYPELESS, GL_R32F, GL_DEPTH_COMPONENT32F, GL_RED, GL_FLOAT, 1, 4, false, false, false};
		constexpr FormatInfo ourRed16{
			DXGI_FORMAT_R16_TYPELESS, GL_R16, GL_DEPTH_COMPONENT16, GL_RED, GL_UNSIGNED_SHORT, 1, 2, false, false, false};

		// Derives the variants of a one-channel family from its shared description, so that they
		// agree on family, depth storage and texel size.
		constexpr FormatInfo DepthOrRed(const FormatInfo& aFamily, bool anIsTypeless, bool anIsDepthView)
		{
			FormatInfo format = aFamily;
			// A depth view loses the colour storage and keeps only the depth one.
			// DXGI_FORMAT_D32_FLOAT ends up with 0 and GL_DEPTH_COMPONENT32F, while
			// DXGI_FORMAT_R32_FLOAT keeps GL_R32F beside it, leaving the choice to the resource's
			// binding.
			format.colorStorage = anIsDepthView ? 0u : aFamily.colorStorage;
			format.isTypeless = anIsTypeless;
			format.isDepthView = anIsDepthView;
			return format;
		}

		// Packed depth and stencil is stored as depth whatever the binding; Direct3D and OpenGL lay
		// its bits out differently, so it takes no initial data.
		constexpr FormatInfo DepthStencil24(bool anIsTypeless, bool anIsDepthView)
		{
			// An upload format of 0 together with a block side of 1 is what makes TakesTexels
			// answer false here.
			return {DXGI_FORMAT_R24G8_TYPELESS, 0, GL_DEPTH24_STENCIL8, 0, 0, 1, 4, anIsTypeless, anIsDepthView, true};
		}

		// Each format appears once, and the order does not matter to the lookup. BGRA formats use
		// the same GL storage as RGBA ones; only the GL_BGRA upload format tells GL to reorder the
		// channels. sRGB variants differ from their UNORM siblings in storage alone, so they stay
		// in the same family. A family name need not have an entry of its own: looking up
		// DXGI_FORMAT_R8_TYPELESS finds nothing, though DXGI_FORMAT_R8_UNORM names it as its
		// family.
		const std::array ourFormats = {
			std::pair{DXGI_FORMAT_R32G32B32A32_FLOAT, Color(DXGI_FORMAT_R32G32B32A32_TYPELESS, GL_RGBA32F, GL_RGBA, GL_FLOAT, 16)},
			std::pair{DXGI_FORMAT_R16G16B16A16_FLOAT,
				Color(DXGI_FORMAT_R16G16B16A16_TYPELESS, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8)},
			std::pair{DXGI_FORMAT_R8G8B8A8_TYPELESS, Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, true)},
			std::pair{DXGI_FORMAT_R8G8B8A8_UNORM, Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
				Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_B8G8R8A8_TYPELESS, Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4, true)},
			std::pair{DXGI_FORMAT_B8G8R8A8_UNORM, Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_B8G8R8A8_UNORM_SRGB,
				Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_SRGB8_ALPHA8, GL_BGRA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_R8_UNORM, Color(DXGI_FORMAT_R8_TYPELESS, GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1)},
			std::pair{DXGI_FORMAT_R32_TYPELESS, DepthOrRed(ourRed32, true, false)},
			std::pair{DXGI_FORMAT_R32_FLOAT, DepthOrRed(ourRed32, false, false)},
			std::pair{DXGI_FORMAT_D32_FLOAT, DepthOrRed(ourRed32, false, true)},
			std::pair{DXGI_FORMAT_R16_TYPELESS, DepthOrRed(ourRed16, true, false)},
			std::pair{DXGI_FORMAT_R16_UNORM, DepthOrRed(ourRed16, false, false)},
			std::pair{DXGI_FORMAT_D16_UNORM, DepthOrRed(ourRed16, false, true)},
			std::pair{DXGI_FORMAT_R24G8_TYPELESS, DepthStencil24(true, false)},
			std::pair{DXGI_FORMAT_D24_UNORM_S8_UINT, DepthStencil24(false, true)},
			std::pair{DXGI_FORMAT_R24_UNORM_X8_TYPELESS, DepthStencil24(false, false)},
			std::pair{DXGI_FORMAT_BC1_TYPELESS, Blocks(DXGI_FORMAT_BC1_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8, true)},
			std::pair{DXGI_FORMAT_BC1_UNORM, Blocks(DXGI_FORMAT_BC1_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8)},
			std::pair{DXGI_FORMAT_BC1_UNORM_SRGB, Blocks(DXGI_FORMAT_BC1_TYPELESS, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT1_EXT, 8)},
			std::pair{DXGI_FORMAT_BC2_TYPELESS, Blocks(DXGI_FORMAT_BC2_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16, true)},
			std::pair{DXGI_FORMAT_BC2_UNORM, Blocks(DXGI_FORMAT_BC2_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16)},
			std::pair{DXGI_FORMAT_BC2_UNORM_SRGB, Blocks(DXGI_FORMAT_BC2_TYPELESS, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT, 16)},
			std::pair{DXGI_FORMAT_BC3_TYPELESS, Blocks(DXGI_FORMAT_BC3_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16, true)},
			std::pair{DXGI_FORMAT_BC3_UNORM, Blocks(DXGI_FORMAT_BC3_TYPELESS, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16)},
			std::pair{DXGI_FORMAT_BC3_UNORM_SRGB, Blocks(DXGI_FORMAT_BC3_TYPELESS, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT, 16)},
			std::pair{DXGI_FORMAT_BC4_TYPELESS, Blocks(DXGI_FORMAT_BC4_TYPELESS, GL_COMPRESSED_RED_RGTC1, 8, true)},
			std::pair{DXGI_FORMAT_BC4_UNORM, Blocks(DXGI_FORMAT_BC4_TYPELESS, GL_COMPRESSED_RED_RGTC1, 8)},
			std::pair{DXGI_FORMAT_BC4_SNORM, Blocks(DXGI_FORMAT_BC4_TYPELESS, GL_COMPRESSED_SIGNED_RED_RGTC1, 8)},
			std::pair{DXGI_FORMAT_BC5_TYPELESS, Blocks(DXGI_FORMAT_BC5_TYPELESS, GL_COMPRESSED_RG_RGTC2, 16, true)},
			std::pair{DXGI_FORMAT_BC5_UNORM, Blocks(DXGI_FORMAT_BC5_TYPELESS, GL_COMPRESSED_RG_RGTC2, 16)},
			std::pair{DXGI_FORMAT_BC5_SNORM, Blocks(DXGI_FORMAT_BC5_TYPELESS, GL_COMPRESSED_SIGNED_RG_RGTC2, 16)},
			std::pair{DXGI_FORMAT_BC6H_TYPELESS, Blocks(DXGI_FORMAT_BC6H_TYPELESS, GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT, 16, true)},
			std::pair{DXGI_FORMAT_BC6H_UF16, Blocks(DXGI_FORMAT_BC6H_TYPELESS, GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT, 16)},
			std::pair{DXGI_FORMAT_BC6H_SF16, Blocks(DXGI_FORMAT_BC6H_TYPELESS, GL_COMPRESSED_RGB_BPTC_SIGNED_FLOAT, 16)},
			std::pair{DXGI_FORMAT_BC7_TYPELESS, Blocks(DXGI_FORMAT_BC7_TYPELESS, GL_COMPRESSED_RGBA_BPTC_UNORM, 16, true)},
			std::pair{DXGI_FORMAT_BC7_UNORM, Blocks(DXGI_FORMAT_BC7_TYPELESS, GL_COMPRESSED_RGBA_BPTC_UNORM, 16)},
			std::pair{DXGI_FORMAT_BC7_UNORM_SRGB, Blocks(DXGI_FORMAT_BC7_TYPELESS, GL_COMPRESSED_SRGB_ALPHA_BPTC_UNORM, 16)},
		};

		// Rounds up, since a partly covered block is stored whole: 10 texels with a side of 4 give
		// (10 + 3) / 4 = 3 blocks. The minimum of 1 means that a size of 0 still counts as one
		// block.
		std::uint32_t CountBlocks(std::uint32_t aTexels, std::uint32_t aBlockSide)
		{
			return std::max<std::uint32_t>(1, (aTexels + aBlockSide - 1) / aBlockSide);
		}
	}

	// A linear search. The pointer leads into the constant table, so callers may keep it and must
	// not free it.
	const FormatInfo* FindFormat(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourFormats.begin(), ourFormats.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		return found != ourFormats.end() ? &found->second : nullptr;
	}

	LevelBytes MeasureLevel(const FormatInfo& aFormat, std::uint32_t aWidth, std::uint32_t aHeight)
	{
		// A 10 by 6 level of BC1 has 3 blocks of 8 bytes across and 2 rows of blocks, so 24 bytes
		// a row and 48 in all; as R8G8B8A8 it has 40 bytes a row, 6 rows and 240 bytes. The block
		// count is widened to size_t before the multiplication, so the row size is not cut to 32
		// bits.
		return {std::size_t{CountBlocks(aWidth, aFormat.blockSide)} * aFormat.bytesPerBlock,
			CountBlocks(aHeight, aFormat.blockSide)};
	}
}
