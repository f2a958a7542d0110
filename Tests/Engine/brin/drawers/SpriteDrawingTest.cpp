#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/SpriteShader.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"

#include "EngineFixture.h"
#include "PictureColours.h"
#include "ReferencePicture.h"
#include "AssertionCatcher.h"
#include "Engine/brin/Engine.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using Vesk::BlendState;
using Vesk::RasterizerState;
using Vesk::SamplerAddressMode;
using Vesk::SamplerFilter;
using Vesk::Sprite2DInstanceData;
using Vesk::Sprite3DInstanceData;

namespace
{
	constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

	// Screen sprites are placed in pixels from the bottom left of the 128-pixel window; read-back
	// rows count from the top, so a sprite's top edge at y lands on row 128 - y.
	Sprite2DInstanceData MakeSprite(Vector2f aPosition, Vector2f aSize, Color aColor = {}, Vector2f aPivot = {}, float aRotation = 0.0f)
	{
		Sprite2DInstanceData sprite;
		sprite.myPosition = aPosition;
		sprite.mySize = aSize;
		sprite.myColor = aColor;
		sprite.myPivot = aPivot;
		sprite.myRotation = aRotation;
		return sprite;
	}

	// A world sprite: the unit quad scaled and moved, its top-left corner at the position.
	Sprite3DInstanceData MakeWorldSprite(CommonUtilities::Vector3f aTopLeft, Vector2f aSize, Color aColor)
	{
		Sprite3DInstanceData sprite;
		sprite.myTransform = Vesk::Matrix4x4({ aSize.x, 0, 0, 0, 0, aSize.y, 0, 0, 0, 0, 1, 0, aTopLeft.x, aTopLeft.y, aTopLeft.z, 1 });
		sprite.myColor = aColor;
		return sprite;
	}

	void SetUVRect(Sprite2DInstanceData& aSprite, std::array<float, 4> aRect)
	{
		std::memcpy(aSprite.myUVRect, aRect.data(), sizeof(aSprite.myUVRect));
	}

	float ToLinear(float aValue)
	{
		return aValue <= 0.04045f ? aValue / 12.92f : std::pow((aValue + 0.055f) / 1.055f, 2.4f);
	}

	std::uint8_t ToSrgbByte(float aLinear)
	{
		const float encoded = aLinear <= 0.0031308f ? aLinear * 12.92f : 1.055f * std::pow(aLinear, 1.0f / 2.4f) - 0.055f;
		return static_cast<std::uint8_t>(std::lround(std::min(encoded, 1.0f) * 255.0f));
	}

	// The background after drawing an sRGB channel over it with the given source and background
	// weights, blended in linear light as the sRGB back buffer does.
	std::uint8_t OverGrey(std::uint8_t aChannel, float aSourceWeight, float aBackgroundWeight)
	{
		return ToSrgbByte(ToLinear(aChannel / 255.0f) * aSourceWeight + ToLinear(0.5f) * aBackgroundWeight);
	}

	Rgba AlphaOverGrey(const Rgba& aColor, float anAlpha)
	{
		return { OverGrey(aColor[0], anAlpha, 1.0f - anAlpha), OverGrey(aColor[1], anAlpha, 1.0f - anAlpha),
			OverGrey(aColor[2], anAlpha, 1.0f - anAlpha), 255 };
	}
}

class SpriteDrawingTest : public EngineTest
{
protected:
	void Draw(Vesk::TextureResource* aTexture, const std::vector<Sprite2DInstanceData>& someSprites)
	{
		Vesk::SpriteBatchScope batch = GetSpriteDrawer().BeginBatch({ aTexture, nullptr, nullptr });
		batch.Draw2D(someSprites.data(), someSprites.size());
	}

	void DrawWorld(const std::vector<Sprite3DInstanceData>& someSprites)
	{
		Vesk::SpriteBatchScope batch = GetSpriteDrawer().BeginBatch({});
		batch.Draw3D(someSprites.data(), someSprites.size());
	}

	// Draws the sprites in one batch and tells how many draw calls that took.
	uint32_t CountDrawCalls(const std::vector<Sprite2DInstanceData>& someSprites)
	{
		const uint32_t before = Vesk::DX11::ourDrawCallCount;
		Draw(nullptr, someSprites);
		return Vesk::DX11::ourDrawCallCount - before;
	}
};

TEST_F(SpriteDrawingTest, DrawsCompressedAndPlainImageFormatsUpright)
{
	BeginFrame();
	GetStateStack().SetSamplerState(SamplerFilter::Point, SamplerAddressMode::Clamp);
	Draw(LoadFixture("quadrants_bc1.dds"), { MakeSprite({ 8, 120 }, { 48, 48 }) });
	Draw(LoadFixture("quadrants_bc3.dds"), { MakeSprite({ 72, 120 }, { 48, 48 }) });
	Draw(LoadFixture("quadrants.png"), { MakeSprite({ 8, 56 }, { 48, 48 }) });
	Draw(LoadFixture("quadrants.tga"), { MakeSprite({ 72, 56 }, { 48, 48 }) });
	const Platform::Pixels picture = ReadFrame();

	// Each sprite shows red at its top left, green at the top right, blue at the bottom left and
	// white at the bottom right; the BC3 sprite's alpha falls from 255 to 0 in the same order.
	for (const auto& [left, top] : { std::pair{ 8u, 8u }, std::pair{ 8u, 72u }, std::pair{ 72u, 72u } })
	{
		EXPECT_TRUE(PixelNear(picture, left + 12, top + 12, Red));
		EXPECT_TRUE(PixelNear(picture, left + 36, top + 12, Green));
		EXPECT_TRUE(PixelNear(picture, left + 12, top + 36, Blue));
		EXPECT_TRUE(PixelNear(picture, left + 36, top + 36, White));
	}
	EXPECT_TRUE(PixelNear(picture, 84, 20, Red));
	EXPECT_TRUE(PixelNear(picture, 108, 20, AlphaOverGrey(Green, 170 / 255.0f)));
	EXPECT_TRUE(PixelNear(picture, 84, 44, AlphaOverGrey(Blue, 85 / 255.0f)));
	EXPECT_TRUE(PixelNear(picture, 108, 44, Grey));
	EXPECT_TRUE(MatchesReference(picture, "sprite_formats", myOutputFolder));
}

TEST_F(SpriteDrawingTest, PivotsRotationsAndScalesPlaceTheQuad)
{
	BeginFrame();
	Draw(nullptr, {
		// Top-left pivot: x 10..40, rows 10..30.
		MakeSprite({ 10, 118 }, { 30, 20 }, { 1, 0, 0, 1 }),
		// Turned an eighth about its centre at (96, 96): a diamond-like square.
		MakeSprite({ 96, 96 }, { 24, 24 }, { 0, 1, 0, 1 }, { 0.5f, 0.5f }, QuarterTurn / 2.0f),
		// Bottom-right pivot, half height: x 10..40, rows 73..88.
		[] {
			Sprite2DInstanceData sprite = MakeSprite({ 40, 40 }, { 30, 30 }, { 0, 0, 1, 1 }, { 1, 1 });
			sprite.myScale = { 1.0f, 0.5f };
			return sprite;
		}(),
		// A 30 by 10 bar turned a quarter about its centre at (96, 32): x 91..101, rows 81..111.
		MakeSprite({ 96, 32 }, { 30, 10 }, { 1, 1, 0, 1 }, { 0.5f, 0.5f }, QuarterTurn),
	});
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 11, 11, Red));
	EXPECT_TRUE(PixelNear(picture, 38, 28, Red));
	EXPECT_TRUE(PixelNear(picture, 41, 20, Grey));
	EXPECT_TRUE(PixelNear(picture, 25, 31, Grey));

	// The turned square's corners point up, down, left and right: its centre and the points along
	// its axes are green, the corners of its unturned box are not.
	EXPECT_TRUE(PixelNear(picture, 96, 32, Green));
	EXPECT_TRUE(PixelNear(picture, 96, 32 - 15, Green));
	EXPECT_TRUE(PixelNear(picture, 96 - 15, 32, Green));
	EXPECT_TRUE(PixelNear(picture, 96 - 11, 32 - 11, Grey));

	EXPECT_TRUE(PixelNear(picture, 11, 74, Blue));
	EXPECT_TRUE(PixelNear(picture, 39, 87, Blue));
	EXPECT_TRUE(PixelNear(picture, 25, 71, Grey));
	EXPECT_TRUE(PixelNear(picture, 25, 90, Grey));

	EXPECT_TRUE(PixelNear(picture, 96, 83, { 255, 255, 0, 255 }));
	EXPECT_TRUE(PixelNear(picture, 96, 109, { 255, 255, 0, 255 }));
	EXPECT_TRUE(PixelNear(picture, 89, 96, Grey));
	EXPECT_TRUE(PixelNear(picture, 103, 96, Grey));
	EXPECT_TRUE(MatchesReference(picture, "sprite_pivots_rotations", myOutputFolder));
}

TEST_F(SpriteDrawingTest, TheErrorTextureStandsInForMissingAndBrokenFiles)
{
	const TemporaryFolder folder;
	const std::string broken = folder.Write("broken.dds", "DDS this is not").string();
	BeginFrame();
	GetStateStack().SetSamplerState(SamplerFilter::Point, SamplerAddressMode::Clamp);
	// The engine's stand-in for a missing file: 64 by 64 in 8-pixel squares, black at the top left.
	Draw(GetTextureManager().GetTexture("Sprites/no such sprite.dds", true, false), { MakeSprite({ 0, 128 }, { 64, 64 }) });
	// A file no loader reads: the built-in 16 by 16 checkerboard of single texels, drawn 4 times as large.
	Draw(GetTextureManager().GetTexture(broken, true, false), { MakeSprite({ 64, 64 }, { 64, 64 }) });
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 4, 4, Black));
	EXPECT_TRUE(PixelNear(picture, 12, 4, Magenta));
	EXPECT_TRUE(PixelNear(picture, 12, 12, Black));
	EXPECT_TRUE(PixelNear(picture, 60, 4, Magenta));
	EXPECT_TRUE(PixelNear(picture, 66, 66, Black));
	EXPECT_TRUE(PixelNear(picture, 70, 66, Magenta));
	EXPECT_TRUE(PixelNear(picture, 70, 70, Black));
	EXPECT_TRUE(MatchesReference(picture, "sprite_error_texture", myOutputFolder));
}

TEST_F(SpriteDrawingTest, BlendModesMixWithTheBackgroundInLinearLight)
{
	const Color halfRed{ 1.0f, 0.0f, 0.0f, 0.5f };
	BeginFrame();
	GetStateStack().SetBlendState(BlendState::Disabled);
	Draw(nullptr, { MakeSprite({ 8, 120 }, { 112, 32 }, halfRed) });
	GetStateStack().SetBlendState(BlendState::AlphaBlend);
	Draw(nullptr, { MakeSprite({ 8, 80 }, { 112, 32 }, halfRed) });
	GetStateStack().SetBlendState(BlendState::AdditiveBlend);
	Draw(nullptr, { MakeSprite({ 8, 40 }, { 112, 32 }, halfRed) });
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 64, 24, { 255, 0, 0, 128 }));
	EXPECT_TRUE(PixelNear(picture, 64, 64, AlphaOverGrey(Red, 0.5f)));
	EXPECT_TRUE(PixelNear(picture, 64, 104, { OverGrey(255, 0.5f, 1.0f), 128, 128, 255 }));
	EXPECT_TRUE(MatchesReference(picture, "sprite_blend_modes", myOutputFolder));
}

TEST_F(SpriteDrawingTest, ReadOnlyDepthTestsWithoutWriting)
{
	BeginFrame();
	Vesk::Camera camera;
	camera.SetPerspectiveProjection(90.0f, { 128.0f, 128.0f }, 0.1f, 100.0f);
	GetStateStack().SetCamera(camera);
	Vesk::DX11::BackBuffer->SetAsActiveTarget(Vesk::DX11::DepthBuffer);

	// With a 90-degree view a point (x, y, z) lands at column 64 + 64 x / z and row 64 - 64 y / z.
	// Left: a near red square drawn with depth writes hides the far blue square behind it, even
	// though the blue one is drawn read-only.
	DrawWorld({ MakeWorldSprite({ -4.0f, 2.5f, 5.0f }, { 2.5f, 2.5f }, { 1, 0, 0, 1 }) });
	GetStateStack().SetDepthStencilState(Vesk::DepthStencilState::ReadOnly);
	DrawWorld({ MakeWorldSprite({ -9.0f, 7.0f, 10.0f }, { 8.0f, 10.0f }, { 0, 0, 1, 1 }) });
	// Right: a near green square drawn read-only leaves no depth behind, so the far yellow square
	// drawn after it covers it.
	DrawWorld({ MakeWorldSprite({ 1.5f, 2.5f, 5.0f }, { 2.5f, 2.5f }, { 0, 1, 0, 1 }) });
	DrawWorld({ MakeWorldSprite({ 1.0f, 7.0f, 10.0f }, { 8.0f, 10.0f }, { 1, 1, 0, 1 }) });
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 29, 48, Red));
	EXPECT_TRUE(PixelNear(picture, 32, 77, Blue));
	EXPECT_TRUE(PixelNear(picture, 99, 48, { 255, 255, 0, 255 }));
	EXPECT_TRUE(PixelNear(picture, 96, 77, { 255, 255, 0, 255 }));
	EXPECT_TRUE(MatchesReference(picture, "sprite_read_only_depth", myOutputFolder));
}

TEST_F(SpriteDrawingTest, RasterizerStatesCullAndFillAsDescribed)
{
	constexpr float Side = 17.0f;
	struct Column
	{
		RasterizerState state;
		bool drawsFront;
		bool drawsBack;
		bool isSolid;
	};
	const Column columns[] = {
		{ RasterizerState::BackfaceCulling, true, false, true },
		{ RasterizerState::FrontfaceCulling, false, true, true },
		{ RasterizerState::NoFaceCulling, true, true, true },
		{ RasterizerState::Wireframe, true, false, false },
		{ RasterizerState::WireframeNoCulling, true, true, false },
	};
	BeginFrame();
	for (std::size_t index = 0; index < std::size(columns); ++index)
	{
		const float left = 4.0f + 25.0f * static_cast<float>(index);
		GetStateStack().SetRasterizerState(columns[index].state);
		// The lower quad is mirrored, which turns its triangles' winding around.
		Sprite2DInstanceData mirrored = MakeSprite({ left + Side, 60 }, { Side, Side }, { 0, 0, 1, 1 });
		mirrored.myScale = { -1.0f, 1.0f };
		Draw(nullptr, { MakeSprite({ left, 100 }, { Side, Side }, { 1, 0, 0, 1 }), mirrored });
	}
	const Platform::Pixels picture = ReadFrame();

	for (std::size_t index = 0; index < std::size(columns); ++index)
	{
		const Column& column = columns[index];
		const uint32_t left = 4 + 25 * static_cast<uint32_t>(index);
		SCOPED_TRACE(index);
		// Away from the edges and the diagonal of either quad: filled only by the solid states.
		EXPECT_TRUE(PixelNear(picture, left + 8, 28 + 4, column.drawsFront && column.isSolid ? Red : Grey));
		EXPECT_TRUE(PixelNear(picture, left + 8, 68 + 4, column.drawsBack && column.isSolid ? Blue : Grey));
		// The diagonal through the centre is an edge of both triangles: wireframes draw it too.
		EXPECT_TRUE(PixelNear(picture, left + 8, 28 + 8, column.drawsFront ? Red : Grey, 40));
	}
	EXPECT_TRUE(MatchesReference(picture, "sprite_rasterizer_states", myOutputFolder));
}

TEST_F(SpriteDrawingTest, SamplerFiltersAndAddressModes)
{
	BeginFrame();
	const SamplerFilter filters[] = { SamplerFilter::Point, SamplerFilter::Bilinear, SamplerFilter::Trilinear };
	for (std::size_t index = 0; index < 3; ++index)
	{
		const float left = 2.0f + 42.0f * static_cast<float>(index);
		GetStateStack().SetSamplerState(filters[index], SamplerAddressMode::Clamp);
		// A 2 by 2 checkerboard magnified 20 times, and 64 texels of one colour per mip level shown on 20 pixels.
		Draw(LoadFixture("checker.dds"), { MakeSprite({ left, 124 }, { 40, 40 }) });
		Draw(LoadFixture("mip_colours.dds"), { MakeSprite({ left + 10, 80 }, { 20, 20 }) });
	}
	const SamplerAddressMode modes[] = { SamplerAddressMode::Clamp, SamplerAddressMode::Wrap, SamplerAddressMode::Mirror };
	for (std::size_t index = 0; index < 3; ++index)
	{
		GetStateStack().SetSamplerState(SamplerFilter::Point, modes[index]);
		// Twice the texture across and down; the UV rectangle counts v from the texture's bottom.
		Sprite2DInstanceData sprite = MakeSprite({ 2.0f + 42.0f * static_cast<float>(index), 44 }, { 40, 40 });
		SetUVRect(sprite, { 0.0f, 0.0f, 2.0f, 2.0f });
		Draw(LoadFixture("checker.dds"), { sprite });
	}
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 2 + 10, 4 + 10, Black));
	EXPECT_TRUE(PixelNear(picture, 2 + 30, 4 + 10, White));
	EXPECT_TRUE(PixelNear(picture, 2 + 10, 4 + 30, White));
	// Filtered, the middle of the magnified checkerboard is the average of its texels in linear light.
	EXPECT_TRUE(PixelNear(picture, 44 + 20, 4 + 20, { 188, 188, 188, 255 }, 6));
	EXPECT_TRUE(PixelNear(picture, 86 + 20, 4 + 20, { 188, 188, 188, 255 }, 6));

	// Minified about 3.2 times: the nearest level (blue) without mip blending, a mix of the
	// green and blue levels with it.
	EXPECT_TRUE(PixelNear(picture, 12 + 10, 48 + 10, Blue));
	EXPECT_TRUE(PixelNear(picture, 54 + 10, 48 + 10, Blue));
	const Rgba blended = PixelAt(picture, 96 + 10, 48 + 10);
	EXPECT_EQ(blended[0], 0);
	EXPECT_GT(blended[1], 90);
	EXPECT_LT(blended[1], 200);
	EXPECT_GT(blended[2], 170);

	// 10-pixel cells, by row from the top: the texture's top row is black, white.
	const Rgba clamp[4][4] = { { Black, White, White, White }, { Black, White, White, White }, { Black, White, White, White },
		{ White, Black, Black, Black } };
	const Rgba wrap[4][4] = { { Black, White, Black, White }, { White, Black, White, Black }, { Black, White, Black, White },
		{ White, Black, White, Black } };
	const Rgba mirror[4][4] = { { White, Black, Black, White }, { Black, White, White, Black }, { Black, White, White, Black },
		{ White, Black, Black, White } };
	const Rgba (*expected[3])[4] = { clamp, wrap, mirror };
	for (std::size_t mode = 0; mode < 3; ++mode)
	{
		for (uint32_t row = 0; row < 4; ++row)
		{
			for (uint32_t column = 0; column < 4; ++column)
			{
				EXPECT_TRUE(PixelNear(picture, 2 + 42 * static_cast<uint32_t>(mode) + 10 * column + 5, 84 + 10 * row + 5,
					expected[mode][row][column]))
					<< "address mode " << mode << ", cell " << row << ", " << column;
			}
		}
	}
	EXPECT_TRUE(MatchesReference(picture, "sprite_sampler_states", myOutputFolder));
}

TEST_F(SpriteDrawingTest, ABatchDrawsOncePerFullBufferAndOnceAtTheEnd)
{
	struct Case
	{
		std::size_t visible;
		std::size_t hidden;
		uint32_t drawCalls;
	};
	const Case cases[] = {
		{ 0, 0, 1 },
		{ 1, 0, 1 },
		{ 1023, 0, 1 },
		{ 1024, 0, 2 },
		{ 1025, 0, 2 },
		{ 2049, 0, 3 },
		// Hidden sprites take no slot.
		{ 1020, 10, 1 },
	};
	BeginFrame();
	for (const Case& testCase : cases)
	{
		std::vector<Sprite2DInstanceData> sprites(testCase.visible + testCase.hidden, MakeSprite({ 0, 0 }, { 1, 1 }));
		for (std::size_t index = 0; index < testCase.hidden; ++index)
		{
			sprites[index * 2].myIsHidden = true;
		}
		EXPECT_EQ(CountDrawCalls(sprites), testCase.drawCalls) << testCase.visible << " visible, " << testCase.hidden << " hidden";
	}
}

TEST_F(SpriteDrawingTest, TheSpriteAfterAFullBufferIsDrawn)
{
	BeginFrame();
	std::vector<Sprite2DInstanceData> sprites(1024, MakeSprite({ 0, 1 }, { 1, 1 }, { 1, 0, 0, 1 }));
	sprites.push_back(MakeSprite({ 32, 96 }, { 64, 64 }, { 0, 1, 0, 1 }));
	sprites[0].myIsHidden = true;
	sprites.push_back(MakeSprite({ 40, 40 }, { 8, 8 }, { 0, 0, 1, 1 }));
	Draw(nullptr, sprites);
	const Platform::Pixels picture = ReadFrame();
	EXPECT_TRUE(PixelNear(picture, 64, 64, Green));
	EXPECT_TRUE(PixelNear(picture, 44, 92, Blue));
	EXPECT_TRUE(PixelNear(picture, 0, 127, Red));
}

TEST_F(SpriteDrawingTest, ABatchWithAShaderThatDidNotLoadDrawsNothing)
{
	Vesk::SpriteShader missing(Vesk::Engine::GetInstance());
	EXPECT_FALSE(missing.Init(L"shaders/no_such_VS.cso", L"shaders/no_such_PS.cso"));
	BeginFrame();
	const uint32_t before = Vesk::DX11::ourDrawCallCount;
	{
		Vesk::SpriteBatchScope batch = GetSpriteDrawer().BeginBatch({ nullptr, nullptr, &missing });
		batch.Draw2D(MakeSprite({ 0, 128 }, { 128, 128 }, { 1, 0, 0, 1 }));
	}
	EXPECT_EQ(Vesk::DX11::ourDrawCallCount, before);
	EXPECT_TRUE(PixelNear(ReadFrame(), 64, 64, Grey));
}

TEST_F(SpriteDrawingTest, OnlyOneBatchIsOpenAtATime)
{
	BeginFrame();
	Vesk::SpriteBatchScope batch = GetSpriteDrawer().BeginBatch({});
	EXPECT_ASSERTION(GetSpriteDrawer().BeginBatch({}), "!myIsInBatch");
}
