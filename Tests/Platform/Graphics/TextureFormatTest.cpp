/*
 * Draws textures in block-compressed, sRGB and typeless formats through a pixel shader and
 * compares the pixels read back with known colours. Texture data comes from DDS fixtures, from a
 * BC7 block packed by hand, or from uploads into a live texture. The helpers form one path: a
 * decoded image becomes a texture, the texture gets a view, and a full-screen draw copies its
 * texels into a target. The decoding under test therefore happens in the sampler, and tolerances
 * of one or two steps absorb its rounding.
 */
#include "DrawTestFixture.h"

#include "Platform/Image/DdsReader.h"

#include <epoxy/gl.h>

namespace
{
	std::string ImageData(const std::string& aName)
	{
		return std::string(TARNWICK_TEST_DATA) + "/Platform/Image/Data/" + aName;
	}

	// Writes fields from the lowest bit up, as block-compressed formats lay them out.
	class BitWriter
	{
	public:
		// A field may straddle bytes, since the byte index and shift are worked out anew per bit.
		// Put(1u << 6, 7) on a new writer sets bit 6 of byte 0, giving 0x40, and leaves the
		// position at 7.
		void Put(std::uint32_t aValue, int aBitCount)
		{
			for (int bit = 0; bit < aBitCount; ++bit, ++myPosition)
			{
				myBytes[myPosition / 8] |= static_cast<std::uint8_t>(((aValue >> bit) & 1u) << (myPosition % 8));
			}
		}

		std::vector<std::uint8_t> Bytes() const { return {myBytes.begin(), myBytes.end()}; }

	private:
		// Must start at zero because Put ORs bits in. Sixteen bytes hold exactly one block, so the
		// fields put may not exceed 128 bits.
		std::array<std::uint8_t, 16> myBytes{};
		int myPosition = 0;
	};

	// One BC7 block in mode 6: endpoint 0 (128, 128, 128, 254) in the left two columns, endpoint 1
	// (1, 1, 255, 255) in the right two.
	std::vector<std::uint8_t> Bc7TwoColumnBlock()
	{
		BitWriter block;
		// Mode 6 is written as six zero bits and a one. The whole block is then 7 mode bits, 56
		// endpoint bits, 2 shared low bits and 63 index bits: 128.
		block.Put(1u << 6, 7);
		// Red, green, blue and alpha, each with its value for endpoint 0 and then endpoint 1.
		// These are the top seven bits of eight.
		const std::uint32_t endpoints[4][2] = {{64, 0}, {64, 0}, {64, 127}, {127, 127}};
		for (const auto& channel : endpoints)
		{
			block.Put(channel[0], 7);
			block.Put(channel[1], 7);
		}
		// One low bit per endpoint, shared by its four channels. With 0, endpoint 0 turns 64 into
		// 128 and 127 into 254; with 1, endpoint 1 turns 0 into 1 and 127 into 255.
		block.Put(0, 1);
		block.Put(1, 1);
		for (int texel = 0; texel < 16; ++texel)
		{
			// Index 0 selects endpoint 0 and index 15 endpoint 1. Texel 0 has three bits because
			// its top index bit is implied to be zero, so its index must stay below 8.
			block.Put(texel % 4 < 2 ? 0 : 15, texel == 0 ? 3 : 4);
		}
		return block.Bytes();
	}
}

class TextureFormatTest : public DrawTest
{
protected:
	ComPtr<ID3D11Texture2D> CreateTexture(const Platform::DecodedImage& anImage, DXGI_FORMAT aFormat)
	{
		const D3D11_TEXTURE2D_DESC description{anImage.width, anImage.height, static_cast<UINT>(anImage.mips.size()), 1, aFormat,
			{1, 0}, D3D11_USAGE_IMMUTABLE, D3D11_BIND_SHADER_RESOURCE, 0, 0};
		std::vector<D3D11_SUBRESOURCE_DATA> levels;
		for (const Platform::MipLevel& level : anImage.mips)
		{
			// Direct3D expects one entry per level, largest first. The entries point into anImage,
			// which has to outlive the creation call.
			levels.push_back({level.bytes.data(), level.rowPitch, 0});
		}
		ComPtr<ID3D11Texture2D> texture;
		EXPECT_EQ(myDevice->CreateTexture2D(&description, levels.data(), texture.GetAddressOf()), S_OK);
		return texture;
	}

	// The texels the view shows, one pixel each, through a point sampler.
	Platform::Pixels Sample(ID3D11Texture2D* aTexture, const D3D11_SHADER_RESOURCE_VIEW_DESC* aView, UINT aWidth, UINT aHeight)
	{
		// A null aView shows the whole texture in its own format. Pixels match texels one to one
		// when the target has the size of the view's first level.
		ComPtr<ID3D11ShaderResourceView> view;
		EXPECT_EQ(myDevice->CreateShaderResourceView(aTexture, aView, view.GetAddressOf()), S_OK);
		const DrawTarget target = CreateTarget(aWidth, aHeight);
		const ComPtr<ID3D11SamplerState> point = CreateSampler(D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP);
		myContext->PSSetShaderResources(0, 1, view.GetAddressOf());
		myContext->PSSetSamplers(0, 1, point.GetAddressOf());
		DrawFullScreen(CreatePixelShader(ourSamplingPixelShader).Get());
		return Read(target);
	}

	Platform::Pixels Sample(ID3D11ShaderResourceView* aView, UINT aWidth, UINT aHeight)
	{
		ComPtr<ID3D11Resource> resource;
		// Just the texture behind the view is used: the other overload makes a default view of it.
		// A view with its own format or level range would lose both here.
		aView->GetResource(resource.GetAddressOf());
		ComPtr<ID3D11Texture2D> texture;
		EXPECT_EQ(resource.As(&texture), S_OK);
		return Sample(texture.Get(), nullptr, aWidth, aHeight);
	}

	Platform::Pixels SampleFile(const std::string& aName, bool aForceSrgb)
	{
		const Platform::ImageResult result = Platform::ReadDds(ImageData(aName), aForceSrgb);
		EXPECT_TRUE(result.image) << result.error;
		const ComPtr<ID3D11Texture2D> texture = CreateTexture(*result.image, result.image->format);
		return Sample(texture.Get(), nullptr, result.image->width, result.image->height);
	}
};

TEST_F(TextureFormatTest, BlockCompressedTexturesDecodeOnTheGpu)
{
	struct Texel
	{
		UINT x;
		UINT y;
		Rgba color;
	};
	const Platform::Pixels bc1 = SampleFile("bc1_mips.dds", false);
	// 170 and 85 are two thirds and one third of 255, the blends between red and blue end points.
	// The tolerance of 2 allows for GPUs that round such blends differently.
	const Texel bc1Texels[] = {
		{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 0, 255, 255}}, {2, 0, {170, 0, 85, 255}}, {3, 0, {85, 0, 170, 255}},
		{0, 3, {255, 0, 0, 255}}, {4, 0, {0, 0, 0, 255}}, {5, 0, {255, 255, 255, 255}}, {6, 0, {128, 128, 128, 255}},
		{7, 0, {0, 0, 0, 0}}, {2, 6, {0, 255, 0, 255}}, {6, 6, {0, 255, 255, 255}}};
	for (const Texel& texel : bc1Texels)
	{
		EXPECT_TRUE(RectangleNear(bc1, texel.x, texel.y, texel.x + 1, texel.y + 1, texel.color, 2)) << "BC1";
	}
	const Platform::Pixels bc3 = SampleFile("bc3.dds", false);
	// Alpha 219 and 36 are six sevenths and one seventh of 255, from a block with eight alpha
	// steps; 51 is one fifth, from a block with six.
	const Texel bc3Texels[] = {{0, 0, {255, 255, 255, 255}}, {1, 0, {255, 255, 255, 0}}, {2, 0, {255, 255, 255, 219}},
		{3, 0, {255, 255, 255, 36}}, {4, 0, {85, 0, 0, 0}}, {5, 0, {85, 0, 0, 255}}, {6, 0, {85, 0, 0, 51}}, {6, 2, {85, 0, 0, 0}}};
	for (const Texel& texel : bc3Texels)
	{
		EXPECT_TRUE(RectangleNear(bc3, texel.x, texel.y, texel.x + 1, texel.y + 1, texel.color, 2)) << "BC3";
	}

	// The level has a row pitch of 16 because a row of blocks, not of texels, is counted: one BC7
	// block spans the four texels.
	const Platform::DecodedImage bc7{DXGI_FORMAT_BC7_UNORM, 4, 4, {{4, 4, 16, Bc7TwoColumnBlock()}}};
	const Platform::Pixels bc7Pixels = Sample(CreateTexture(bc7, DXGI_FORMAT_BC7_UNORM).Get(), nullptr, 4, 4);
	EXPECT_TRUE(RectangleNear(bc7Pixels, 0, 0, 2, 4, {128, 128, 128, 254}, 1)) << "BC7";
	EXPECT_TRUE(RectangleNear(bc7Pixels, 2, 0, 4, 4, {1, 1, 255, 255}, 1)) << "BC7";
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(TextureFormatTest, SrgbTexturesAreReadAsLinearValues)
{
	// sRGB 128 is 0.216 linear, which a target without encoding stores as 55.
	const std::vector<std::uint8_t> grey = {128, 128, 128, 255};
	EXPECT_TRUE(AllPixelsNear(Sample(CreateTextureView(1, 1, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, grey).Get(), 1, 1), {55, 55, 55, 255}, 1));
	EXPECT_TRUE(AllPixelsNear(Sample(CreateTextureView(1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, grey).Get(), 1, 1), {128, 128, 128, 255}, 1));

	// The mid-grey texel of the BC1 file, read as the loader's force-sRGB flag asks.
	const Platform::Pixels bc1 = SampleFile("bc1_mips.dds", true);
	EXPECT_TRUE(RectangleNear(bc1, 6, 0, 7, 1, {55, 55, 55, 255}, 2));
	// 0 and 255 map to themselves in sRGB, so pure red must look the same with or without the
	// flag.
	EXPECT_TRUE(RectangleNear(bc1, 0, 0, 1, 1, {255, 0, 0, 255}, 1));

	const Platform::DecodedImage bc7{DXGI_FORMAT_BC7_UNORM_SRGB, 4, 4, {{4, 4, 16, Bc7TwoColumnBlock()}}};
	const Platform::Pixels bc7Pixels = Sample(CreateTexture(bc7, DXGI_FORMAT_BC7_UNORM_SRGB).Get(), nullptr, 4, 4);
	// The colour falls from 128 to 55 while alpha stays 254, since sRGB decoding leaves alpha
	// linear.
	EXPECT_TRUE(RectangleNear(bc7Pixels, 0, 0, 2, 4, {55, 55, 55, 254}, 2));

	// A typeless texture viewed both ways.
	const Platform::DecodedImage typeless{DXGI_FORMAT_R8G8B8A8_TYPELESS, 1, 1, {{1, 1, 4, grey}}};
	const ComPtr<ID3D11Texture2D> texture = CreateTexture(typeless, DXGI_FORMAT_R8G8B8A8_TYPELESS);
	D3D11_SHADER_RESOURCE_VIEW_DESC view{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, D3D11_SRV_DIMENSION_TEXTURE2D, {{0, 1}}};
	EXPECT_TRUE(AllPixelsNear(Sample(texture.Get(), &view, 1, 1), {55, 55, 55, 255}, 1));
	// Same texture and bytes; the view's format alone decides whether 128 is read as 55 or as 128.
	view.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
	EXPECT_TRUE(AllPixelsNear(Sample(texture.Get(), &view, 1, 1), {128, 128, 128, 255}, 1));
}

TEST_F(TextureFormatTest, ViewsOfLaterLevelsShowThoseLevels)
{
	const Platform::ImageResult result = Platform::ReadDds(ImageData("bc1_mips.dds"), false);
	ASSERT_TRUE(result.image) << result.error;
	const ComPtr<ID3D11Texture2D> texture = CreateTexture(*result.image, result.image->format);
	struct Case
	{
		UINT firstLevel;
		Rgba color;
	};
	// Levels 1 to 3 are solid red, green and blue.
	const Case cases[] = {{1, {255, 0, 0, 255}}, {2, {0, 255, 0, 255}}, {3, {0, 0, 255, 255}}};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.firstLevel);
		// UINT(-1) takes the levels from firstLevel to the end of the chain. The 8 by 8 target is
		// larger than any of these levels, so the sampler magnifies and stays on the view's first
		// one.
		D3D11_SHADER_RESOURCE_VIEW_DESC view{DXGI_FORMAT_BC1_UNORM, D3D11_SRV_DIMENSION_TEXTURE2D, {{testCase.firstLevel, UINT(-1)}}};
		EXPECT_TRUE(AllPixelsNear(Sample(texture.Get(), &view, 8, 8), testCase.color, 1));
	}
}

TEST_F(TextureFormatTest, UpdatedTexelsAndGeneratedLevelsAreSampled)
{
	// As the glyph atlas is made: render-target and shader-resource binding, a full chain of levels.
	const D3D11_TEXTURE2D_DESC description{4, 4, 0, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_DEFAULT,
		D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET, 0, D3D11_RESOURCE_MISC_GENERATE_MIPS};
	ComPtr<ID3D11Texture2D> texture;
	// Zero levels in the description asks for the full chain: 4, 2 and 1 texels a side, so the
	// last level is number 2.
	ASSERT_EQ(myDevice->CreateTexture2D(&description, nullptr, texture.GetAddressOf()), S_OK);
	ComPtr<ID3D11ShaderResourceView> view;
	ASSERT_EQ(myDevice->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf()), S_OK);
	// Red on the left half and blue on the right, each half in rows 12 bytes apart.
	const std::uint8_t red[4 * 12] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0,
		255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255};
	std::uint8_t blue[4 * 12] = {};
	for (std::size_t texel = 0; texel < sizeof(blue); texel += 4)
	{
		blue[texel + 2] = 255;
		blue[texel + 3] = 255;
	}
	// Right and bottom edges are exclusive: columns 0 and 1 here, 2 and 3 in the next box.
	const D3D11_BOX left{0, 0, 0, 2, 4, 1};
	const D3D11_BOX right{2, 0, 0, 4, 4, 1};
	// Two texels take 8 of the 12 bytes in a row. The other four are zero in the red data, so
	// ignoring the pitch would put transparent texels into the left half.
	myContext->UpdateSubresource(texture.Get(), 0, &left, red, 12, 0);
	myContext->UpdateSubresource(texture.Get(), 0, &right, blue, 12, 0);
	const Platform::Pixels top = Sample(texture.Get(), nullptr, 4, 4);
	EXPECT_TRUE(RectangleNear(top, 0, 0, 2, 4, {255, 0, 0, 255}));
	EXPECT_TRUE(RectangleNear(top, 2, 0, 4, 4, {0, 0, 255, 255}));

	myContext->GenerateMips(view.Get());
	D3D11_SHADER_RESOURCE_VIEW_DESC lastLevel{DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_SRV_DIMENSION_TEXTURE2D, {{2, 1}}};
	// Eight red and eight blue texels average to 127.5 in red and blue, hence 128 with a tolerance
	// of 1.
	EXPECT_TRUE(AllPixelsNear(Sample(texture.Get(), &lastLevel, 1, 1), {128, 0, 128, 255}, 1));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}
